/*
 * Runs the organizer's screens in this process against a test ROM whose glyphs encode their own
 * codes, so text drawn on the LCD can be read back as the GBK string that produced it. The fixture
 * starts each test from a blank LCD, no caret, no second hook and a powered-on calculator.
 * RunDesktop loads a script of events; each time a screen waits for input, the next step runs its
 * check and pushes its event. Checks therefore see the screen as left by every earlier event.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/organizer/app_clock.h"
#include "devices/organizer/calc.h"
#include "devices/organizer/caret.h"
#include "devices/organizer/screens.h"
#include "platform/base/gbk.h"
#include "tests/devices/organizer/scripted_events.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

class Screens : public testing::Test {
 protected:
  // The order matters: the LCD is zeroed before anything draws, and the test ROM must be installed
  // before any drawing so Screen_ReadText can decode glyphs.
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
    TextCaret = Caret{};
    SecondHook = nullptr;
    Calc_PowerOn();
  }
  // Script_Start points g_services at Script_Wait, so clearing it here keeps the scripted wait
  // from outliving the test.
  void TearDown() override {
    g_services = {};
    SecondHook = nullptr;
    TextCaret = Caret{};
  }
  // Runs the desktop loop until the script is used up.
  void RunDesktop(std::vector<ScriptStep> steps) {
    Script_Start(std::move(steps));
    // Desktop_Run never returns on its own; the wait after the last step throws ScriptEnd. With an
    // empty script this happens at the desktop's first wait, after it has drawn.
    EXPECT_THROW(Desktop_Run(), ScriptEnd);
  }
};

// Text read back from the test ROM is GBK bytes, so UTF-8 literals are converted before comparing.
std::string Gbk(const char* utf8) { return kit::utf8_to_gbk(utf8); }

// The centre of a calculator key, by its index in the key table.
void TapCalcKey(std::vector<ScriptStep>& steps, int left, int top, int right, int bottom) {
  // Taps the centre of the key's rectangle; for key 2 (59, 109, 80, 129) that is (69, 119).
  Tap(steps, (left + right) / 2, (top + bottom) / 2);
}

TEST_F(Screens, DesktopShowsNineCaptionedIcons) {
  RunDesktop({});
  const char* captions[] = {"PDA", "电话本", "记事本", "绘图", "游戏", "词典", "提醒", "计算器", "时间"};
  for (int i = 0; i < DESKTOP_CELLS; i++) {
    const Button& cell = DesktopButtons[i];
    // Cells are 53 pixels square in a 3 x 3 grid; cell 5 has left 53 x 2 = 106 and bottom 53 x 1 +
    // 53 = 106.
    EXPECT_EQ(cell.rect.left, 53 * (i % 3));
    EXPECT_EQ(cell.rect.bottom, 53 * (i / 3) + 53);
    EXPECT_EQ(Screen_ReadText(cell.contentX, cell.contentY, 10), Gbk(captions[i])) << i;
  }
}

TEST_F(Screens, SilkButtonOnTheDesktopOnlyRepaints) {
  std::vector<ScriptStep> steps;
  // The check runs at the desktop's first wait, after it has drawn, so the marker pixel sits on a
  // finished desktop.
  steps.push_back({{EV_CHAR, 'x', 0, 0}, [] { Lcd_SetPixel(150, 150, 9); }});
  // The typed character and the pen going down both leave the marker alone; only the release
  // repaints.
  steps.push_back(PenRaw(40, 10, 1, [] { EXPECT_EQ(Lcd_GetPixel(150, 150), 9); }));
  steps.push_back(PenRaw(45, 12, 0, [] { EXPECT_EQ(Lcd_GetPixel(150, 150), 9); }));  // column 2: 82
  RunDesktop(steps);
  EXPECT_EQ(Lcd_GetPixel(150, 150), 0);  // the repaint cleared it
}

TEST_F(Screens, PdaOpensTheTestScreen) {
  std::vector<ScriptStep> steps;
  Tap(steps, 26, 26);  // cell 0, "PDA"
  // This check runs once the test screen waits for input, so it sees the freshly opened screen.
  steps.push_back({{EV_KEY, 5, 0, 0}, [] {
                     EXPECT_EQ(Screen_ReadText(44, 0), Gbk("Tarvo演示！"));
                     EXPECT_EQ(SecondHook, &CalendarPanel);
                     EXPECT_EQ(TextCaret.active, 1);
                     EXPECT_EQ(TextCaret.x, 20);
                     EXPECT_EQ(TextCaret.height, 16);
                   }});
  steps.push_back({{EV_CHAR, 'a', 0, 0}, [] { EXPECT_EQ(Screen_ReadText(16, 0).substr(0, 10), "Key5 press"); }});
  // Pen-area coordinates are LCD coordinates plus (2, 18), so (32, 78) is LCD (30, 60).
  steps.push_back(PenRaw(30 + 2, 60 + 18, 1, [] { EXPECT_EQ(Screen_ReadText(0, 0).substr(0, 1), "a"); }));
  // By this check the pen-down has been handled, so the status lines and the caret show its point.
  steps.push_back(PenRaw(30 + 2, 60 + 18, 0, [] {
    EXPECT_EQ(Screen_ReadText(0, 120), "Pen status:1");
    EXPECT_EQ(Screen_ReadText(0, 140), Gbk("LCD坐标:(30,60)    "));
    EXPECT_EQ(TextCaret.x, 30);
    EXPECT_EQ(TextCaret.y, 60);
  }));
  TapSilk(steps, 3, false);  // lower button 3: nothing
  steps.push_back({{EV_CHAR, 'b', 0, 0}, [] { EXPECT_EQ(SecondHook, &CalendarPanel); }});
  TapSilk(steps, 8, false);  // home
  steps.push_back({{EV_CHAR, 'c', 0, 0}, [] {
                     EXPECT_EQ(SecondHook, nullptr);
                     EXPECT_EQ(TextCaret.active, 0);
                     EXPECT_EQ(Screen_ReadText(DesktopButtons[0].contentX, DesktopButtons[0].contentY, 10), "PDA");
                   }});
  RunDesktop(steps);
}

TEST_F(Screens, CalculatorComputesFromTaps) {
  std::vector<ScriptStep> steps;
  // Cell index is row x 3 + column: (79 / 53, 132 / 53) = column 1, row 2, so cell 7.
  Tap(steps, 79, 132);  // cell 7, the calculator
  steps.push_back({{EV_CHAR, 'x', 0, 0}, [] { EXPECT_EQ(Screen_ReadText(132, 13), "0."); }});
  TapCalcKey(steps, 59, 109, 80, 129);    // 2
  TapCalcKey(steps, 107, 133, 129, 153);  // +
  TapCalcKey(steps, 83, 109, 104, 129);   // 3
  TapCalcKey(steps, 107, 85, 129, 105);   // x
  TapCalcKey(steps, 35, 85, 56, 105);     // 4
  TapCalcKey(steps, 132, 109, 154, 153);  // =
  steps.push_back({{EV_CHAR, 'y', 0, 0}, [] {
                     // Operators apply left to right: 2 + 3 = 5, then 5 x 4 = 20.
                     EXPECT_STREQ(CalcShown, "20.");
                     // Three 8-pixel characters ending at column 148 start at 148 - 24 = 124.
                     EXPECT_EQ(Screen_ReadText(124, 13), "20.");
                   }});
  // A press that slides off a key before release enters nothing.
  steps.push_back(PenRaw(45 + 2, 95 + 18, 1));
  // Down on key 4 at LCD (45, 95), up at (45, 140): the release is not on the pressed key.
  steps.push_back(PenRaw(45 + 2, 140 + 18, 0, [] { EXPECT_STREQ(CalcShown, "20."); }));
  TapSilk(steps, 1, true);  // upper button 1: straight to the test screen
  steps.push_back({{EV_CHAR, 'z', 0, 0}, [] { EXPECT_EQ(Screen_ReadText(44, 0), Gbk("Tarvo演示！")); }});
  TapSilk(steps, 8, true);  // upper button 8: straight back to the calculator
  // Reopening the calculator from the test screen shows "0." again, not the earlier 20.
  steps.push_back({{EV_CHAR, 'w', 0, 0}, [] { EXPECT_STREQ(CalcShown, "0."); }});
  RunDesktop(steps);
  // Every step was consumed, so ScriptEnd came from the wait after the last one.
  EXPECT_TRUE(Script_Done());
}

TEST_F(Screens, CalculatorKeysCarryTheirLabelsAndCodes) {
  // Only a home event is scripted, so the calculator draws its keys, takes it and returns it.
  Script_Start({{{EV_HOME, 0, 0, 0}, nullptr}});
  EXPECT_EQ(Calculator(), EV_HOME);
  const struct {
    int x, y;  // label position
    const char* label;
    int index, code;
  } keys[] = {{41, 63, "7", 1, '7'}, {10, 135, "M+", 0, CALC_KEY_MEMORY_ADD},
              {65, 38, "退格", 20, CALC_KEY_BACKSPACE}, {135, 123, "＝", 19, '='},
              {110, 38, "CE", 13, CALC_KEY_CLEAR_ENTRY}, {110, 63, "÷", 4, CALC_KEY_DIVIDE}};
  for (const auto& k : keys) {
    EXPECT_EQ(Screen_ReadText(k.x, k.y, 10), Gbk(k.label)) << k.label;
    EXPECT_EQ(Calc_KeyCodeOfButton(static_cast<int16_t>(k.index)), k.code) << k.label;
  }
  // Pixel levels sample the frame styles: 0 raised, 8 sunken edge, 2 the empty box.
  EXPECT_EQ(Lcd_GetPixel(0, 0), 0);    // raised outer frame
  EXPECT_EQ(Lcd_GetPixel(7, 8), 8);    // sunken display window
  EXPECT_EQ(Lcd_GetPixel(20, 20), 0);  // display inside
  EXPECT_EQ(Lcd_GetPixel(30, 45), 2);  // the empty sunken box
}

}  // namespace
