// The organizer after start: its desktop on the LCD and its face.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QImage>

#include "devices/common/rom_font.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/screens.h"
#include "tests/devices/organizer/program/organizer_run.h"

namespace {

TEST(OrganizerDesktop, AfterStartTheLcdShowsTheNineIcons) {
  const RunOutcome run = RunOrganizer("wait 1000\nlcd 1 desktop.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  const LcdPicture lcd = ReadLcd(TestFile("desktop.png"));
  ASSERT_EQ(lcd.width, 160);
  ASSERT_EQ(lcd.height, 160);

  // The desktop as the plain logic draws it with the same ROM.
  ASSERT_EQ(DemoRom().size(), 1048576u);
  RomBase = DemoRom().data();
  Desktop_Build();
  Desktop_Draw();
  int differing = 0;
  for (int y = 0; y < LCD_HEIGHT; y++)
    for (int x = 0; x < LCD_WIDTH; x++)
      differing += lcd.at(x, y) != Lcd_GetPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
  EXPECT_EQ(differing, 0);
  RomBase = nullptr;

  std::string message;
  EXPECT_TRUE(TextDrawnAt(lcd, DesktopButtons[0].contentX, DesktopButtons[0].contentY, "PDA", 10, 0, &message))
      << message;
  EXPECT_TRUE(TextDrawnAt(lcd, DesktopButtons[7].contentX, DesktopButtons[7].contentY,
                          "\xBC\xC6\xCB\xE3\xC6\xF7", 10, 0, &message))  // 计算器
      << message;
  EXPECT_TRUE(GoldenMatches(lcd, "desktop.png"));
}

// The face: the LCD inside the light body, the printed silk-screen buttons
// above and below it, transparent rounded corners.
TEST(OrganizerDesktop, FaceFramesTheLcdBetweenTwoSilkScreenRows) {
  const RunOutcome run = RunOrganizer("wait 1000\nlcd 1 lcd.png\nshot face.png\nexit\n");
  ASSERT_EQ(run.code, 0) << run.errors;
  QImage face(QString::fromStdString(TestFile("face.png")));
  ASSERT_FALSE(face.isNull());
  face = face.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(face.width(), 239);
  EXPECT_EQ(face.height(), 322);
  const LcdPicture lcd = ReadLcd(TestFile("lcd.png"));
  ASSERT_EQ(lcd.width, 160);
  int differing = 0;
  for (int y = 0; y < 160; y++)
    for (int x = 0; x < 160; x++)
      differing += qRed(face.pixel(40 + x, 62 + y)) != 255 - 17 * lcd.at(x, y);
  EXPECT_EQ(differing, 0);

  EXPECT_EQ(face.pixel(12, 160) & 0xFFFFFF, 0xDEE0D6u);  // the body
  EXPECT_EQ(face.pixel(0, 0) & 0xFFFFFF, 0u);            // a corner outside the body
  // Every silk-screen button has a printed outline and label.
  for (int column = 0; column < 10; column++) {
    for (int top : {45, 223}) {
      int printed = 0;
      for (int y = top + 1; y <= top + 15; y++)
        for (int x = 41 + 16 * column; x <= 55 + 16 * column; x++) printed += (face.pixel(x, y) & 0xFFFFFF) == 0x3A3E46u;
      EXPECT_GT(printed, 56 + 8) << "column " << column << " row at " << top;
    }
  }
}

// A copy of the program in a folder whose own folder and parent hold no Rom:
// the library's message, then the program ends without running a step.
TEST(OrganizerDesktop, WithoutTheRomFileTheProgramEndsWithTheLibrarysMessage) {
  const std::filesystem::path folder = std::filesystem::path(TestFolder()) / "alone";
  const std::filesystem::path copy = folder / "Tarvo_DEMP_PDA";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::filesystem::path(KIT_BINARY_DIR) / "Tarvo_DEMP_PDA", copy,
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(TestFile("script.txt")) << "wait 300\nshot never.png\n";
  const RunOutcome run = kit_test::run_program(
      {folder.string(), copy.string(), "--script " + kit_test::shell_quote(TestFile("script.txt")), "", 180});
  ASSERT_NE(run.code, -1) << run.errors;
  EXPECT_NE(run.errors.find("message box [Tarvo]: Tarvo不能打开ROM文件！"), std::string::npos) << run.errors;
  EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
}

}  // namespace
