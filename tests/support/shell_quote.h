// A single-quoted shell word, for tests that run programs through the shell.
// Header-only, so suites without the Qt-based helpers can use it too.
#pragma once
#include <string>

namespace kit_test {

inline std::string shell_quote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace kit_test
