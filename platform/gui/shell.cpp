/*
 * Hands a file path, web address or help file to an outside program, after first offering each
 * request to an installed shell responder, whose answer is returned in its place. Otherwise launch
 * spawns the handler in its own session. It then polls it for up to kVerdictMs while
 * run_modal_loop keeps dispatching this thread's messages. A handler still running at the deadline
 * counts as started and is reaped later on a detached thread. A program that cannot be spawned, or
 * one that exits with a failure, makes open_with show a message box naming the target and return
 * false.
 */
#include "platform/gui/shell.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QUrl>

#include "platform/base/files.h"
#include "platform/base/program_folder.h"
#include "platform/gui/application.h"
#include "platform/gui/message_box.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/responders_impl.h"

// Passed to posix_spawnp so the handler gets this process's environment.
extern char** environ;

namespace plat {

namespace {

// A handler that fails says so at once; one still running after this long
// is taken to have opened the file (xdg-open may run the program it picks
// in the foreground).
constexpr int kVerdictMs = 2000;

enum class Launch { Started, Missing, Failed };

// True when a shell responder is installed, with its answer stored in *result; false leaves
// *result alone, so the caller goes on to launch a real program.
bool ask_responder(ShellAction action, const std::string& target, bool* result) {
  if (auto& responder = responders().shell) {
    *result = responder(ShellRequest{action, target});
    return true;
  }
  return false;
}

// Reaps a handler that outlives the wait, so that it leaves no zombie.
void reap_later(pid_t pid) {
  // The detached thread blocks in waitpid until the handler ends and retries when a signal
  // interrupts the wait; it captures only the pid, so it needs nothing from launch after launch
  // returns.
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Classifies the outcome. A spawn failure or exit code 127 gives Missing. Exit 0, or still running
// at the deadline, gives Started. Any other exit, or death by a signal, gives Failed. A waitpid
// error other than EINTR also ends the wait and is treated like a handler still running.
Launch launch(const std::string& program, const std::string& argument) {
  posix_spawnattr_t attributes;
  ::posix_spawnattr_init(&attributes);
  // Detached from our terminal (setsid): the handler outlives this program.
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  // argv[0] is the program name as given, and posix_spawnp searches PATH for it; the const_casts
  // exist only because the spawn interface takes char* arrays.
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  ::posix_spawnattr_destroy(&attributes);
  if (rc != 0) return Launch::Missing;

  int status = 0;
  bool ended = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kVerdictMs);
  // Polls without blocking: true once the child has ended (setting ended), once waitpid fails
  // other than with EINTR, or once the deadline has passed; EINTR simply waits for the next poll.
  auto verdict = [&] {
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) {
      ended = r == pid;
      return true;
    }
    return std::chrono::steady_clock::now() >= deadline;
  };
  // Checked once before the loop, so a handler that has already ended skips run_modal_loop
  // altogether.
  if (!verdict()) run_modal_loop(verdict, 10);
  // Not ended means the child may still be running; reap_later collects it whenever it exits, so
  // no zombie is left behind.
  if (!ended) {
    reap_later(pid);
    return Launch::Started;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Launch::Started;
  // 127 is what a shell-script handler gives when a program it runs is missing.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return Launch::Missing;
  return Launch::Failed;
}

std::string caption() {
  const QString name = QCoreApplication::applicationName();
  // An empty application name falls back to "kit", so a message box always has a caption.
  return name.isEmpty() ? std::string("kit") : name.toStdString();
}

bool open_with(const std::string& program, const std::string& target) {
  ensure_application();
  const Launch result = launch(program, target);
  if (result == Launch::Started) return true;
  const std::string file = shown_target(target);
  const std::string text =
      result == Launch::Missing
          ? "找不到打开文件的程序 " + program + "，没有打开：\n" + file + "\n请手工打开这个文件。"
          : program + " 没能打开：\n" + file + "\n请手工打开这个文件。";
  message_box(nullptr, text, caption(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace

std::string shown_target(const std::string& target) {
  const QUrl url(QString::fromStdString(target));
  if (url.isLocalFile()) return url.toLocalFile().toStdString();
  return target;
}

std::string help_page_address(const std::string& name) {
  const std::filesystem::path page = std::filesystem::path(kit::program_folder()) / name;
  return QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString();
}

bool start_editor(const std::string& path) {
  bool result = false;
  if (ask_responder(ShellAction::Editor, path, &result)) return result;
  // An empty DRAVIK_EDITOR counts as unset, so xdg-open is used.
  const char* editor = std::getenv("DRAVIK_EDITOR");
  return open_with(editor && *editor ? editor : "xdg-open", path);
}

bool open_url(const std::string& url) {
  bool result = false;
  if (ask_responder(ShellAction::Url, url, &result)) return result;
  return open_with("xdg-open", url);
}

bool show_help(const std::string& name) {
  bool result = false;
  if (ask_responder(ShellAction::Help, name, &result)) return result;
  std::vector<std::string> names{name};
  // A name without an extension is tried as given and then with .html added, e.g. "index" then
  // "index.html"; names.back() is therefore the .html form, and the not-found message names it.
  if (!std::filesystem::path(name).has_extension()) names.push_back(name + ".html");
  std::vector<std::string> folders;
  // The program folder comes first when it is known, then the current folder; both names are tried
  // in one folder before moving on, and the first existing file wins.
  if (const std::string own = kit::program_folder(); !own.empty()) folders.push_back(own);
  folders.push_back(".");
  for (const std::string& folder : folders) {
    for (const std::string& candidate : names) {
      const std::string path = kit::join_path(folder, candidate);
      // The handler receives an absolute, normalised path with no ./ parts, and a failure message
      // shows the same path.
      if (kit::file_exists(path))
        return open_with("xdg-open", std::filesystem::absolute(path).lexically_normal().string());
    }
  }
  ensure_application();
  message_box(nullptr, "找不到帮助文件 " + names.back() + "：\n程序所在的文件夹和当前文件夹里都没有。",
              caption(), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

}  // namespace plat
