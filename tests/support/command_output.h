// A shell command run to its end, its stdout and stderr kept together, for the
// suites that test the command line (no Qt, so header-only).
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kit_test {

struct CommandRun {
  int code = -1;    // the exit code; -1 when it did not exit by itself
  std::string out;  // stdout and stderr together
};

// `command` is given to the shell as it is; add "2>&1" to keep stderr too.
inline CommandRun run_command(const std::string& command) {
  CommandRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  const int status = pclose(pipe);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace kit_test
