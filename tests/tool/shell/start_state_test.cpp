// The window as it starts: greyed save items, one thumb, the drawn background.
#include "platform/gui/menus.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/conversion_settings.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/slider_view.h"
#include "tool/shell/tool_buttons.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

using StartState = ShellTest;

// At start the two save commands are disabled and the ten other listed commands are enabled. The
// slider holds a single thumb at 415, settings threshold 0 reads 392, and the window has seven
// tool buttons, its title and a 582 by 350 client area.
TEST_F(StartState, SaveItemsAreGreyAndOneThumbSitsAt415) {
  plat::Window* w = main_window();
  EXPECT_FALSE(plat::menu_item_enabled(w, kCmdSaveBpp));
  EXPECT_FALSE(plat::menu_item_enabled(w, kCmdSaveC));
  // Streaming the id after each check names the command whose state is wrong; otherwise all ten
  // would report the same line.
  for (int id : {kCmdOpen, kCmdSettings, kCmdQuit, kCmdHelp, kCmdAbout, kCmdBinaryToC,
                 kCmdSampleFaf, kCmdFolderFaf, kCmdOpenFaf, kCmdBuildRom})
    EXPECT_TRUE(plat::menu_item_enabled(w, id)) << id;
  // The slider, settings and button globals are read directly, so these checks see the state the
  // window built rather than what it drew.
  EXPECT_EQ(g_slider.count, 1);
  EXPECT_EQ(g_slider.positions[0], 415);
  EXPECT_EQ(g_settings.thresholds[0], 392);
  EXPECT_EQ(g_tool_buttons.buttons.size(), 7u);
  EXPECT_EQ(plat::window_title(w), "Dravik-Pixmolt");
  EXPECT_EQ(plat::client_size(w), (plat::Size{582, 350}));
}

TEST_F(StartState, MenuTextsAreTheTools) {
  const struct {
    int id;
    const char* text;
  } items[] = {
      {kCmdOpen, "打开(*.BMP;*.JPG;*.BPP;*.C)文件(&Open)\tCtrl+O"},
      {kCmdSaveBpp, "保存为二进制图象数据文件(*.BPP)"},
      {kCmdSaveC, "保存为C语言格式图象数据文件(*.C)"},
      {kCmdQuit, "退出(&X)"},
      {kCmdSettings, "设置要转换成的图象数据属性\tCtrl+S"},
      {kCmdBinaryToC, "二进制数据文件转化为C语言数组描述(*.C)文件"},
      {kCmdSampleFaf, "生成ROM数据合成描述文件(*.FAF)范例"},
      {kCmdFolderFaf, "为指定目录下的数据文件生成(*.FAF)文件"},
      {kCmdOpenFaf, "打开(*.FAF)文件"},
      {kCmdBuildRom, "运行(*.FAF)获得ROM数据文件"},
      {kCmdHelp, "帮助主题(&H)"},
      {kCmdAbout, "关于DRAVIK图象转换软件(&A)..."},
  };
  // value_or turns a missing item into a mismatch with "?" instead of reading an empty optional.
  for (const auto& item : items)
    EXPECT_EQ(plat::menu_item_text(main_window(), item.id).value_or("?"), item.text) << item.id;
}

// Each case pins one client pixel. Neighbouring rows, such as y 16 to 19 at x 300 (shadow, black,
// groove, groove light), fix each one-pixel edge of the slider groove to its exact row.
TEST_F(StartState, BackgroundPixelsFollowTheLayout) {
  const struct {
    int x, y;
    uint32_t colour;
  } cases[] = {
      {5, 50, kColorWindow},        {575, 345, kColorWindow},     {300, 45, kColorWindow},
      {100, 200, kColorInputWell},  {13, 85, kColorInputWell},    {262, 334, kColorInputWell},
      {400, 200, kColorOutputWell}, {568, 334, kColorOutputWell}, {319, 85, kColorOutputWell},
      {245, 39, kColorToolPanel},   {0, 40, kColorToolPanel},     {300, 25, kColorSliderPanel},
      {581, 2, kColorSliderPanel},  {250, 40, kColorSliderPanel}, {10, 0, kColorShadow},
      {10, 1, kColorLight},         {10, 41, kColorShadow},       {10, 42, kColorLight},
      {248, 20, kColorShadow},      {249, 20, kColorLight},       {300, 16, kColorShadow},
      {300, 17, kColorBlack},       {300, 18, kColorGroove},      {300, 19, kColorGrooveLight},
      {260, 17, kColorShadow},      {570, 19, kColorGrooveLight}, {569, 17, kColorGroove},
      {271, 32, kColorMinorTick},   {559, 33, kColorMinorTick},   {265, 35, kColorBlack},
      {565, 34, kColorBlack},       {271, 34, kColorSliderPanel}, {6, 57, kColorLight},
      {6, 200, kColorLight},        {100, 340, kColorShadow},     {100, 341, kColorBlack},
      {268, 200, kColorShadow},     {269, 200, kColorBlack},      {11, 200, kColorShadow},
      {12, 200, kColorBlack},       {100, 83, kColorShadow},      {100, 84, kColorBlack},
      {100, 335, kColorLight},      {263, 200, kColorLight},      {312, 57, kColorLight},
      {574, 200, kColorShadow},     {575, 200, kColorBlack},      {317, 200, kColorShadow},
      {318, 200, kColorBlack},      {569, 200, kColorLight},      {400, 341, kColorBlack},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shown(c.x, c.y), c.colour) << "at " << c.x << ", " << c.y;
}

TEST_F(StartState, LabelsAreDrawnInTheirColours) {
  // Counts pixels of one colour in columns x0 to x1 - 1 over rows 60 to 79; for 14 to 110 that is
  // a 96 by 20 band of 1920 pixels.
  auto count = [this](int x0, int x1, uint32_t colour) {
    int n = 0;
    for (int y = 60; y < 80; ++y)
      for (int x = x0; x < x1; ++x) n += shown(x, y) == colour;
    return n;
  };
  EXPECT_GT(count(14, 110, kColorInputLabel), 20);
  // None of the input label's colour may reach the output side, so the two labels are told apart
  // by colour as well as by place.
  EXPECT_EQ(count(320, 420, kColorInputLabel), 0);
  EXPECT_GT(count(320, 420, kColorOutputLabel), 20);
}

// Each button is checked at four points, at offset 2 and at half of each side, against the same
// offsets from its normal image in the sheet.
TEST_F(StartState, ButtonsAndThumbComeFromTheButtonSheet) {
  ASSERT_TRUE(g_display.button_sheet);
  const plat::Surface& sheet = *g_display.button_sheet;
  EXPECT_EQ(sheet.width(), 257);
  EXPECT_EQ(sheet.height(), 70);
  // Each button shows its normal image, the thumb its thumb image.
  for (const ToolButton& b : g_tool_buttons.buttons)
    for (int dy : {2, b.rect.height() / 2})
      for (int dx : {2, b.rect.width() / 2})
        EXPECT_EQ(shown(b.rect.left + dx, b.rect.top + dy),
                  sheet.pixel_rgb(b.normal_image.x + dx, b.normal_image.y + dy))
            << "button " << b.id;
  // The thumb is sampled on a grid of 25 points, dy 0 to 20 by 5 and dx 0 to 8 by 2, starting at
  // client point (415, 7), the thumb position checked above.
  for (int dy = 0; dy < 24; dy += 5)
    for (int dx = 0; dx < 9; dx += 2)
      EXPECT_EQ(shown(415 + dx, 7 + dy), sheet.pixel_rgb(kThumbImageX + dx, kSliderImageY + dy));
}

TEST_F(StartState, QuitCommandEndsTheLoopWithCodeZero) {
  command(kCmdQuit);
  EXPECT_TRUE(g_shell.quit);
  EXPECT_EQ(g_shell.exit_code, 0);
  // A further loop step after the quit reports that the loop has ended.
  EXPECT_EQ(run_loop_step(false), StepEnded);
}

TEST_F(StartState, ClosingTheWindowEndsTheLoop) {
  plat::post_message(main_window(), plat::WM_CLOSE, 0, 0);
  // pump runs the posted close through the window's handler before the quit state is read.
  pump();
  EXPECT_TRUE(g_shell.quit);
  EXPECT_EQ(g_shell.exit_code, 0);
}

}  // namespace
}  // namespace dravik::test
