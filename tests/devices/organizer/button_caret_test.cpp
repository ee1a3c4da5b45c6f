/*
 * Tests organizer buttons and the blinking text caret against the real LCD buffer. The Buttons
 * fixture clears the screen and installs the test ROM before each test, and the checks read pixels
 * and glyph text back from the screen. The caret fixture replaces g_services with stubs that
 * record timer starts and stops and keep the tick handler. A test can then call that handler
 * itself to make the caret blink. TearDown empties g_services again.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "devices/organizer/button.h"
#include "devices/organizer/caret.h"
#include "devices/organizer/device_services.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

// Builds an image whose width and height sit in bytes 2 and 4 of a six-byte header, followed by
// (width + 1) / 2 bytes per row. Multiplying by 0x11 repeats the 4-bit value in both halves of
// each byte, for example 10 becomes 0xAA. A 16 × 11 image is 6 + 8 × 11 = 94 bytes. Width and
// height must fit in one byte.
std::vector<unsigned char> SolidImage(int width, int height, int value) {
  std::vector<unsigned char> image = {0, 4, static_cast<unsigned char>(width), 0,
                                      static_cast<unsigned char>(height), 0};
  image.resize(6 + (width + 1) / 2 * height, static_cast<unsigned char>(value * 0x11));
  return image;
}

class Buttons : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
  }
};

struct TextButtonCase {
  int left, top, right, bottom;
  const char* label;
  int x, y;
};

// The expected positions fit left + (right − left − 8 × bytes) / 2 and top + (bottom − top − 16) /
// 2. For "7" in 35..56 this gives 35 + (21 − 8) / 2 = 41 and 61 + (20 − 16) / 2 = 63. A wide
// character counts as its two bytes.
TEST_F(Buttons, TextLabelIsCentredByItsBytes) {
  const TextButtonCase cases[] = {
      {35, 61, 56, 81, "7", 41, 63},
      {7, 133, 29, 153, "M+", 10, 135},
      {59, 36, 104, 56, "\xCD\xCB\xB8\xF1", 65, 38},  // two wide characters, 4 bytes
      {132, 109, 154, 153, "\xA3\xBD", 135, 123},
  };
  for (const TextButtonCase& c : cases) {
    LcdRect rect;
    Rect_Set(static_cast<int16_t>(c.left), static_cast<int16_t>(c.top), static_cast<int16_t>(c.right),
             static_cast<int16_t>(c.bottom), &rect);
    Button button;
    Button_Init(&button, &rect, 0);
    EXPECT_EQ(button.fill, 2);
    Button_SetText(&button, c.label, 10);
    EXPECT_EQ(button.contentX, c.x) << c.label;
    EXPECT_EQ(button.contentY, c.y) << c.label;
    EXPECT_TRUE(button.kind & BUTTON_TEXT);
  }
}

TEST_F(Buttons, TextButtonLooks) {
  LcdRect rect;
  Rect_Set(35, 61, 56, 81, &rect);
  Button button;
  Button_Init(&button, &rect, 0);
  Button_SetText(&button, "7", 10);

  Button_Draw(&button, 0);
  EXPECT_EQ(Screen_ReadText(41, 63, 10), "7");
  EXPECT_EQ(Lcd_GetPixel(42, 63), 2);  // transparent background shows the face
  EXPECT_EQ(Lcd_GetPixel(35, 61), 0);  // raised frame
  EXPECT_EQ(Lcd_GetPixel(56, 81), 8);
  EXPECT_EQ(Lcd_GetPixel(34, 61), 0);  // nothing outside

  // Drawing pressed moves the label one pixel right and down and swaps the frame colours 0 and 8.
  Button_Draw(&button, 1);
  EXPECT_EQ(Screen_ReadText(42, 64, 10), "7");  // shifted by one
  EXPECT_EQ(Lcd_GetPixel(35, 61), 8);           // sunken frame
  EXPECT_EQ(Lcd_GetPixel(56, 81), 0);
}

TEST_F(Buttons, ImageButtonIsCentred) {
  auto image = SolidImage(16, 11, 10);
  LcdRect rect;
  Rect_Set(132, 61, 154, 81, &rect);
  Button button;
  Button_Init(&button, &rect, 0);
  Button_SetImage(&button, image.data(), nullptr);
  // Worked: 132 + (154 − 16 − 132 + 1) / 2 = 135 and 61 + (81 − 11 − 61 + 1) / 2 = 66.
  EXPECT_EQ(button.contentX, 132 + (154 - 16 - 132 + 1) / 2);
  EXPECT_EQ(button.contentY, 61 + (81 - 11 - 61 + 1) / 2);
  Button_Draw(&button, 0);
  EXPECT_EQ(Lcd_GetPixel(button.contentX, button.contentY), 10);
  EXPECT_EQ(Lcd_GetPixel(button.contentX - 1, button.contentY), 2);
  // Pressed, the image moves by one pixel. Its old top-left corner then shows face colour 2, and
  // the pixel just past its old bottom-right corner is now covered.
  Button_Draw(&button, 1);
  EXPECT_EQ(Lcd_GetPixel(button.contentX, button.contentY), 2);
  EXPECT_EQ(Lcd_GetPixel(button.contentX + 16, button.contentY + 11), 10);
}

TEST_F(Buttons, IconWithCaption) {
  auto icon = SolidImage(24, 32, 1);
  LcdRect rect;
  Rect_Set(0, 0, 53, 53, &rect);
  Button button;
  Button_Init(&button, &rect, 0);
  // With a caption the button is an icon. The image is centred horizontally and raised 8 pixels,
  // and the caption goes 17 pixels above the bottom edge.
  Button_SetImage(&button, icon.data(), "PDA");
  EXPECT_EQ(button.kind, BUTTON_ICON);
  EXPECT_EQ(button.imageX, (53 - 24 + 1) / 2);
  EXPECT_EQ(button.imageY, (53 - 32 + 1) / 2 - 8);
  EXPECT_EQ(button.contentX, (53 - 24) / 2);
  EXPECT_EQ(button.contentY, 53 - 17);
  EXPECT_EQ(button.textColor, 8);

  Lcd_FillRect(0, 0, 160, 160, 5);
  Button_Draw(&button, 0);
  EXPECT_EQ(Screen_ReadText(button.contentX, button.contentY, 10), "PDA");
  EXPECT_EQ(Lcd_GetPixel(button.contentX, button.contentY), 0);  // caption background ('P' = 0x50)
  EXPECT_EQ(Lcd_GetPixel(button.imageX, button.imageY), 1);
  // The fill of 5 survives outside the image and caption, showing that an icon draws no face and
  // no frame.
  EXPECT_EQ(Lcd_GetPixel(0, 0), 5);  // no face, no frame

  Button_Draw(&button, 1);
  EXPECT_EQ(Screen_ReadText(button.contentX, button.contentY, 15), "PDA");
  EXPECT_EQ(Lcd_GetPixel(button.contentX, button.contentY), 2);
  // Pressed, only some image pixels are darkened to 2: the first one is, while its right-hand
  // neighbour keeps 1.
  EXPECT_EQ(Lcd_GetPixel(button.imageX, button.imageY), 2);      // darkened
  EXPECT_EQ(Lcd_GetPixel(button.imageX + 1, button.imageY), 1);
}

// Timer calls recorded from the caret.
std::vector<int> g_timerCalls;
// Holds whatever the caret passes as its timer-1 handler, so the test can call it to stand for a
// tick.
DeviceCallback g_timerHandler;

void StartTimer1(int16_t period) { g_timerCalls.push_back(period); }
void SetTimer1Handler(DeviceCallback handler) { g_timerHandler = handler; }
// A stop is recorded as -1 so it can be told apart from a start period in g_timerCalls.
void StopTimer1() { g_timerCalls.push_back(-1); }

class CaretTest : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TextCaret = Caret{};
    g_timerCalls.clear();
    g_timerHandler = nullptr;
    g_services = {nullptr, StartTimer1, SetTimer1Handler, StopTimer1};
  }
  void TearDown() override { g_services = {}; }
};

// The cases fit x ≤ 159 − w and y ≤ 159 − h. For example, a 2 × 16 caret asked for (158, 150)
// lands at (157, 143), and a 0 × 0 caret asked for (160, 160) lands at (159, 159).
TEST_F(CaretTest, PositionIsClampedToTheScreen) {
  const struct {
    int w, h, x, y, expectX, expectY;
  } cases[] = {{2, 16, 158, 150, 157, 143}, {2, 16, 20, 20, 20, 20}, {2, 16, 157, 143, 157, 143},
               {2, 16, 158, 144, 157, 143}, {0, 0, 160, 160, 159, 159}};
  for (const auto& c : cases) {
    TextCaret = Caret{};
    Caret_SetSize(static_cast<int16_t>(c.w), static_cast<int16_t>(c.h));
    Caret_SetPos(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
    EXPECT_EQ(TextCaret.x, c.expectX);
    EXPECT_EQ(TextCaret.y, c.expectY);
  }
}

// Showing the caret inverts the pixels in its rectangle: 0 becomes 15 and 6 becomes 9. Column 22
// lies outside the width of 2 and stays 0. Start asks for a 500 period and installs Caret_Toggle.
// Each call of the handler flips the caret between shown and hidden, which restores the pixels
// underneath.
TEST_F(CaretTest, BlinksByInvertingAndGivesThePixelsBack) {
  Lcd_SetPixel(21, 25, 6);
  Caret_SetPos(20, 20);
  Caret_SetSize(2, 16);
  Caret_Start();
  EXPECT_EQ(g_timerCalls, std::vector<int>{500});
  EXPECT_EQ(g_timerHandler, &Caret_Toggle);
  EXPECT_EQ(TextCaret.shown, 1);
  EXPECT_EQ(Lcd_GetPixel(20, 20), 15);
  EXPECT_EQ(Lcd_GetPixel(21, 25), 9);
  EXPECT_EQ(Lcd_GetPixel(22, 20), 0);
  Caret_Start();  // already running: nothing
  EXPECT_EQ(g_timerCalls.size(), 1u);

  g_timerHandler();
  EXPECT_EQ(TextCaret.shown, 0);
  EXPECT_EQ(Lcd_GetPixel(20, 20), 0);
  g_timerHandler();

  // Moving an active caret erases it, moves it and shows it again.
  Caret_SetPos(100, 100);
  EXPECT_EQ(Lcd_GetPixel(20, 20), 0);
  EXPECT_EQ(Lcd_GetPixel(21, 25), 6);
  EXPECT_EQ(Lcd_GetPixel(100, 100), 15);
  EXPECT_EQ(Lcd_GetPixel(101, 115), 15);

  // Stopping erases a shown caret and records a timer stop. A second stop on an inactive caret
  // changes nothing.
  Caret_Stop();
  EXPECT_EQ(TextCaret.active, 0);
  EXPECT_EQ(Lcd_GetPixel(100, 100), 0);
  EXPECT_EQ(g_timerCalls.back(), -1);
  Caret_Stop();  // inactive: nothing
  EXPECT_EQ(Lcd_GetPixel(100, 100), 0);
}

}  // namespace
