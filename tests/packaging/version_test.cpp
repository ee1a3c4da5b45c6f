// --version on every program prints "PROGRAM VERSION" with the project's
// version, exit code 0, and needs no display: run as processes from a bare
// terminal. The device programs (and any program built on the library) answer
// through the library's entry point.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/shell_quote.h"

namespace {

struct VersionCase {
  const char* name;     // what the program calls itself
  const char* program;  // path of the executable
};

void PrintTo(const VersionCase& c, std::ostream* out) { *out << c.name; }

struct Output {
  int code = -1;
  std::string text;
};

Output run_version(const std::string& program) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                              kit_test::shell_quote(program) + " --version 2>&1";
  Output out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.text += buffer;
  const int status = ::pclose(pipe);
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

class VersionOption : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionOption, PrintsTheProjectVersion) {
  const VersionCase c = GetParam();
  const Output out = run_version(c.program);
  EXPECT_EQ(out.code, 0) << out.text;
  EXPECT_EQ(out.text, std::string(c.name) + " " + KIT_VERSION + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    EveryProgram, VersionOption,
    ::testing::Values(VersionCase{"dravik", DRAVIK_CLI}, VersionCase{"Dravik-Pixmolt", DRAVIK_WINDOW},
                      VersionCase{"Tarvo_DEMP_PDA", ORGANIZER_PROGRAM},
                      VersionCase{"Tarvo_DUAL", DUAL_PROGRAM}, VersionCase{"Tarvo_MJ", TILEGAME_PROGRAM},
                      VersionCase{"Tarvo_DEMO_PC", KEYBOARD_PROGRAM},
                      VersionCase{"Tarvo_TestDevice", TEST_DEVICE_PROGRAM}),
    [](const ::testing::TestParamInfo<VersionCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

}  // namespace
