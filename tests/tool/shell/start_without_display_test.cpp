// The desktop programs started where there is no display: one clear line that
// says so and exit code 1, not Qt's abort. Run as processes, the way a user
// starts them from a terminal without a desktop.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "tests/support/program_run.h"

namespace {

struct NoDisplayCase {
  const char* what;
  const char* program;
  const char* environment;  // besides DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.what; }

class StartWithoutDisplay : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(StartWithoutDisplay, SaysSoInOneLineAndExitsWithOne) {
  const NoDisplayCase c = GetParam();
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("no_display_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The inner env takes away what run_program sets, as a bare terminal would.
  const kit_test::ProgramRun run = kit_test::run_program(
      {folder.string(), "env",
       std::string("-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + c.environment + " " +
           kit_test::shell_quote(c.program),
       "", 60});
  EXPECT_EQ(run.code, 1) << c.what << "\n" << run.errors;
  ASSERT_FALSE(run.errors.empty()) << c.what;
  EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << c.what << ": not one line:\n" << run.errors;
  for (const char* word : {"no display", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen"})
    EXPECT_NE(run.errors.find(word), std::string::npos) << c.what << ": " << word << " missing in " << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartWithoutDisplay,
    ::testing::Values(NoDisplayCase{"the tool, nothing set", DRAVIK_PROGRAM, ""},
                      NoDisplayCase{"the tool asked for X without one", DRAVIK_PROGRAM, "QT_QPA_PLATFORM=xcb"},
                      NoDisplayCase{"the tool, a display that is not there", DRAVIK_PROGRAM,
                                    "DISPLAY=:187"},
                      NoDisplayCase{"a device program, nothing set", DEVICE_PROGRAM, ""}));

}  // namespace
