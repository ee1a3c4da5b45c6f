// Scripted runs through the organizer's screens: the test screen with the
// calendar panel, the calculator, the silk-screen buttons and typed keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/devices/organizer/program/organizer_run.h"

namespace {

const std::string kTestScreenTitle = "Tarvo\xD1\xDD\xCA\xBE\xA3\xA1";  // Tarvo演示！

// LCD centres of calculator keys.
struct CalcKey {
  const char* name;
  int x, y;
};
const CalcKey kCalcKeys[] = {
    {"0", 45, 143}, {"1", 45, 119}, {"2", 69, 119}, {"3", 93, 119}, {"4", 45, 95}, {"5", 69, 95},
    {"+", 118, 143}, {"x", 118, 95}, {"/", 118, 71}, {"=", 143, 131}, {"C", 142, 46}, {"M+", 18, 143},
    {"MR", 18, 95}, {"sign", 69, 143},
};

std::string PressCalcKeys(const std::vector<std::string>& keys) {
  std::string steps;
  for (const std::string& key : keys)
    for (const CalcKey& k : kCalcKeys)
      if (key == k.name) steps += TapLcd(k.x, k.y);
  return steps;
}

// The calculator's display text ends at column 147, row 13.
void ExpectCalcShows(const LcdPicture& lcd, const std::string& text) {
  std::string message;
  EXPECT_TRUE(TextDrawnAt(lcd, 148 - 8 * static_cast<int>(text.size()), 13, text, 15, 0, &message))
      << text << ": " << message;
}

TEST(OrganizerScreens, PdaOpensTheTestScreenWithTheCalendarPanel) {
  const RunOutcome run = RunOrganizer("wait 500\n" + TapLcd(26, 26) + "wait 1600\nlcd 1 test.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  const LcdPicture lcd = ReadLcd(TestFile("test.png"));
  ASSERT_EQ(lcd.width, 160);
  std::string message;
  EXPECT_TRUE(TextDrawnAt(lcd, 44, 0, kTestScreenTitle, 15, 0, &message)) << message;
  // 23 July 2002 was a Tuesday and the day of the solar term 大暑; the seconds
  // depend on how many ticks passed.
  EXPECT_TRUE(TextDrawnAt(lcd, 0, 40, "7/23 9:5:", 15, 0, &message)) << message;
  EXPECT_TRUE(TextDrawnAt(lcd, 0, 100, "\xB4\xF3 \xCA\xEE", 15, 0, &message)) << message;  // 大 暑
  EXPECT_TRUE(TextDrawnAt(lcd, 0, 120, "2002/", 15, 0, &message)) << message;
  // The rest (the lunar date 壬午 六月十四 among it) as the golden picture
  // has it, leaving out the seconds and the blinking caret.
  EXPECT_TRUE(GoldenMatches(lcd, "test_screen.png", {{72, 40, 88, 16}, {20, 20, 2, 16}}));
}

TEST(OrganizerScreens, CalculatorComputesFromLeftToRight) {
  struct Case {
    std::vector<std::string> keys;
    std::string shown;
  } cases[] = {
      {{"2", "+", "3", "x"}, "5."},
      {{"2", "+", "3", "x", "4", "="}, "20."},
      {{"1", "/", "3", "="}, "0.33333333333"},
      {{"5", "+", "="}, "10."},
      {{"5", "/", "0", "="}, "error"},
  };
  std::string script = "wait 500\n" + TapLcd(80, 130) + "wait 700\nlcd 1 start.png\n";
  int n = 0;
  for (const Case& c : cases) {
    script += PressCalcKeys({"C"}) + PressCalcKeys(c.keys) + "wait 700\nlcd 1 case" + std::to_string(n++) + ".png\n";
  }
  const RunOutcome run = RunOrganizer(script + "exit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  const LcdPicture start = ReadLcd(TestFile("start.png"));
  ExpectCalcShows(start, "0.");
  EXPECT_TRUE(GoldenMatches(start, "calc_start.png"));
  n = 0;
  for (const Case& c : cases) ExpectCalcShows(ReadLcd(TestFile("case" + std::to_string(n++) + ".png")), c.shown);
  EXPECT_TRUE(GoldenMatches(ReadLcd(TestFile("case1.png")), "calc_20.png"));
}

TEST(OrganizerScreens, SilkScreenButtonsSwitchScreens) {
  enum Screen { DESKTOP, CALCULATOR, TEST_SCREEN };
  struct Case {
    std::string steps;
    Screen then;
  } cases[] = {
      {TapSilk(8, true), CALCULATOR},         // upper 8 opens the calculator from the desktop
      {TapSilk(8, false), DESKTOP},           // lower 8 is home
      {TapSilk(1, true), TEST_SCREEN},        // upper 1: the test screen
      {TapSilk(3, false), TEST_SCREEN},       // lower 3 does nothing
      {DragSilk(8, 6, true), TEST_SCREEN},    // slid off upper 8 before release: nothing
      {TapSilk(8, true), CALCULATOR},         // upper 8 from inside the test screen
      {TapSilk(1, true), TEST_SCREEN},        // and upper 1 from inside the calculator
      {TapSilk(0, true), DESKTOP},            // upper 0 only repaints the desktop
      {TapSilk(5, true), DESKTOP},            // so do the entries that open nothing
  };
  std::string script = "wait 500\n";
  int n = 0;
  for (const Case& c : cases) script += c.steps + "wait 700\nlcd 1 step" + std::to_string(n++) + ".png\n";
  const RunOutcome run = RunOrganizer(script + "exit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  n = 0;
  for (const Case& c : cases) {
    const LcdPicture lcd = ReadLcd(TestFile("step" + std::to_string(n) + ".png"));
    std::string message;
    switch (c.then) {
      case DESKTOP:
        EXPECT_TRUE(GoldenMatches(lcd, "desktop.png")) << "step " << n;
        break;
      case CALCULATOR:
        EXPECT_TRUE(GoldenMatches(lcd, "calc_start.png")) << "step " << n;
        break;
      case TEST_SCREEN:
        EXPECT_TRUE(TextDrawnAt(lcd, 44, 0, kTestScreenTitle, 15, 0, &message)) << "step " << n << ": " << message;
        break;
    }
    n++;
  }
}

TEST(OrganizerScreens, TypedPcKeysAppearInTheTopLeftCorner) {
  struct Case {
    std::string steps;
    std::string shown;  // GBK
    int width;          // pixels the character covers
  } cases[] = {
      {"type A\n", "A", 8},
      {"type \xE4\xB8\xAD\n", "\xD6\xD0", 16},  // 中
      {"key f1\n", "\xD6\xD0", 16},             // a key without a character changes nothing
      {"key 7\n", "7", 8},
      {"type \xEF\xBC\x9F\n", "\xA3\xBF", 16},  // ？
  };
  std::string script = "wait 500\n" + TapLcd(26, 26) + "wait 300\n";
  int n = 0;
  for (const Case& c : cases) script += c.steps + "wait 700\nlcd 1 key" + std::to_string(n++) + ".png\n";
  const RunOutcome run = RunOrganizer(script + "exit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  n = 0;
  for (const Case& c : cases) {
    const LcdPicture lcd = ReadLcd(TestFile("key" + std::to_string(n) + ".png"));
    std::string message;
    EXPECT_TRUE(TextDrawnAt(lcd, 0, 0, c.shown, 15, 0, &message)) << "case " << n << ": " << message;
    EXPECT_TRUE(TextDrawnAt(lcd, 44, 0, kTestScreenTitle, 15, 0, &message)) << "case " << n << ": " << message;
    n++;
  }
}

}  // namespace
