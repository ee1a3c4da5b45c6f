#include "platform/base/process.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kit {

bool start_detached(const std::string& program, const std::string& argument) {
  // posix_spawnp, then reap the child from a short-lived intermediate so that
  // no zombie is left behind while we do not wait for the program itself.
  pid_t middle = ::fork();
  if (middle < 0) return false;
  if (middle == 0) {
    ::setsid();
    pid_t pid;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    ::_exit(rc == 0 ? 0 : 127);
  }
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool start_text_editor(const std::string& path) {
  const char* editor = std::getenv("DRAVIK_EDITOR");
  if (editor && *editor) return start_detached(editor, path);
  return start_detached("xdg-open", path);
}

bool open_with_desktop(const std::string& target) { return start_detached("xdg-open", target); }

}  // namespace kit
