// The popup menu of the organizer: About, Help, minimise, system reset, exit.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/files.h"
#include "tests/devices/organizer/program/organizer_run.h"

namespace {

// A right click on the body beside the LCD, choosing a command of menu 104.
std::string Menu(int command) { return "rclick 14 160 " + std::to_string(command) + "\nwait 300\n"; }

TEST(OrganizerMenu, AboutShowsTheProgramsMessage) {
  const RunOutcome run = RunOrganizer("wait 300\n" + Menu(40002) + "exit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_NE(run.errors.find("Tarvo_DEMP_PDA演示程序"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("[Tarvo_DEMP_PDA]"), std::string::npos) << run.errors;
}

TEST(OrganizerMenu, HelpAndUnknownCommandsDoNothing) {
  const RunOutcome run = RunOrganizer("wait 300\n" + TapSilk(8, true) + "wait 300\n" + Menu(40003) +
                                      "menu 40099\nwait 700\nlcd 1 after.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_EQ(run.errors.find("Tarvo_DEMP_PDA"), std::string::npos) << run.errors;
  EXPECT_TRUE(GoldenMatches(ReadLcd(TestFile("after.png")), "calc_start.png"));
}

TEST(OrganizerMenu, ExitClosesTheProgram) {
  const RunOutcome run = RunOrganizer("wait 300\n" + Menu(40001) + "shot never.png\n");
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_FALSE(kit::file_exists(TestFile("never.png")));
}

TEST(OrganizerMenu, MinimiseKeepsTheProgramRunning) {
  const RunOutcome run = RunOrganizer("wait 300\n" + Menu(40004) + "menu 40005\nwait 1200\nlcd 1 after.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_TRUE(GoldenMatches(ReadLcd(TestFile("after.png")), "desktop.png"));
}

// A reset leaves the calculator for the desktop; the memory survives it.
TEST(OrganizerMenu, ResetReturnsToTheDesktopAndKeepsTheCalculatorMemory) {
  const RunOutcome run = RunOrganizer("wait 300\n" + TapSilk(8, true) + TapLcd(69, 95) + TapLcd(18, 143) +
                                      Menu(40005) + "wait 1200\nlcd 1 reset.png\n" + TapSilk(8, true) +
                                      "wait 700\nlcd 1 reopened.png\n" + TapLcd(18, 95) +
                                      "wait 700\nlcd 1 recalled.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_TRUE(GoldenMatches(ReadLcd(TestFile("reset.png")), "desktop.png"));
  std::string message;
  const LcdPicture reopened = ReadLcd(TestFile("reopened.png"));
  EXPECT_TRUE(TextDrawnAt(reopened, 13, 10, "M", 15, 0, &message)) << message;
  EXPECT_TRUE(TextDrawnAt(reopened, 132, 13, "0.", 15, 0, &message)) << message;
  EXPECT_TRUE(TextDrawnAt(ReadLcd(TestFile("recalled.png")), 132, 13, "5.", 15, 0, &message)) << message;
}

// A reset while the test screen's caret is on show: when the test screen opens
// again, nothing of the old caret is left where it stood.
TEST(OrganizerMenu, ResetLeavesNoCaretBehind) {
  std::string script = "wait 300\n";
  for (int round = 0; round < 3; round++) {
    // The pen going down at (100, 100) shows the caret there at once.
    script += TapSilk(1, true) + "wait 300\n" + TapLcd(100, 100) + Menu(40005) + "wait 1200\n";
  }
  script += TapSilk(1, true) + "wait 700\nlcd 1 reopened.png\nexit\n";
  const RunOutcome run = RunOrganizer(script);
  ASSERT_EQ(run.code, 0) << run.errors;
  const LcdPicture lcd = ReadLcd(TestFile("reopened.png"));
  ASSERT_EQ(lcd.width, 160);
  for (int y = 100; y < 116; y++)
    for (int x = 100; x < 102; x++) EXPECT_EQ(lcd.at(x, y), 0) << x << ", " << y;
}

// Random clicks, drags, keys and menu choices never bring the program down.
TEST(OrganizerMenu, GremlinsEndCleanly) {
  for (int seed : {11, 12, 13}) {
    const std::string script = TestFile("end.txt");
    std::ofstream(script) << "wait 100\nexit\n";
    const RunOutcome run = kit_test::run_program(
        {TestFolder(), std::string(KIT_BINARY_DIR) + "/Tarvo_DEMP_PDA",
         "--gremlins " + std::to_string(seed) + " 300 --script " + kit_test::shell_quote(script), "", 180});
    EXPECT_EQ(run.code, 0) << "seed " << seed << ": " << run.errors;
  }
}

}  // namespace
