/*
 * Splits command text into words with a subset of shell quoting, and starts programs without
 * waiting for them. An intermediate child spawns the program and exits, so only that short-lived
 * child is waited for. The text editor comes from an environment command, with the path appended,
 * and falls back to xdg-open.
 */
#include "platform/base/process.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kit {

// For example, a"b\c" 'd e' gives the two words ab\c and "d e". Empty or blank text gives nullopt,
// as does an unclosed quote or a trailing backslash.
std::optional<std::vector<std::string>> command_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;  // also true for a word of nothing but quotes: '' is an empty argument
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    in_word = true;
    // Outside quotes, a backslash takes the next character literally.
    if (c == '\\') {
      if (i == text.size()) return std::nullopt;
      word += text[i++];
    } else if (c == '\'') {
      const size_t end = text.find('\'', i);
      if (end == std::string_view::npos) return std::nullopt;
      word.append(text.substr(i, end - i));
      i = end + 1;
    } else if (c == '"') {
      for (;;) {
        if (i == text.size()) return std::nullopt;
        const char d = text[i++];
        if (d == '"') break;
        if (d == '\\' && i < text.size() &&
            (text[i] == '"' || text[i] == '\\' || text[i] == '$' || text[i] == '`')) {
          word += text[i++];
        } else {
          word += d;
        }
      }
    } else {
      word += c;
    }
  }
  if (in_word) words.push_back(std::move(word));
  if (words.empty()) return std::nullopt;
  return words;
}

bool start_detached(const std::vector<std::string>& args) {
  if (args.empty()) return false;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // posix_spawnp, then reap the child from a short-lived intermediate so that
  // no zombie is left behind while we do not wait for the program itself.
  pid_t middle = ::fork();
  if (middle < 0) return false;
  // The intermediate child starts a new session, spawns the program, and reports the spawn's
  // outcome in its exit status.
  if (middle == 0) {
    ::setsid();
    pid_t pid;
    int rc = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    ::_exit(rc == 0 ? 0 : 127);
  }
  int status = 0;
  // Only the intermediate child is waited for, retrying on EINTR. The program it spawned is
  // inherited by another process when it exits.
  while (::waitpid(middle, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  // True only when the intermediate child exited 0, meaning posix_spawnp succeeded.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool start_detached(const std::string& program, const std::string& argument) {
  return start_detached(std::vector<std::string>{program, argument});
}

bool start_text_editor(const std::string& path) {
  const char* editor = std::getenv("DRAVIK_EDITOR");
  if (editor && *editor) {
    std::optional<std::vector<std::string>> words = command_words(editor);
    // Editor text that cannot be split starts nothing; it does not fall back to xdg-open.
    if (!words) return false;
    words->push_back(path);
    return start_detached(*words);
  }
  return start_detached("xdg-open", path);
}

bool open_with_desktop(const std::string& target) { return start_detached("xdg-open", target); }

}  // namespace kit
