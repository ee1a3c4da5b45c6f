/*
 * Tests the 160x160 LCD buffer of 4-bit pixels, stored as 80 bytes per row with the even x in the
 * high nibble. It covers pixel writes, inversion, clipping, lines, rectangles, inclusive LcdRect
 * bounds and the two 3D frame styles. Each fixture test starts from an all-zero buffer.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "devices/organizer/lcd.h"

namespace {

class Lcd : public testing::Test {
 protected:
  void SetUp() override { std::memset(LcdBuffer, 0, sizeof LcdBuffer); }
};

TEST_F(Lcd, PixelNibbles) {
  Lcd_SetPixel(3, 0, 7);
  // Odd x 3 lands in the low nibble of byte 3 / 2 = 1.
  EXPECT_EQ(LcdBuffer[1], 0x07);
  Lcd_SetPixel(2, 0, 7);
  EXPECT_EQ(LcdBuffer[1], 0x77);
  Lcd_SetPixel(159, 159, 0xC);
  // Byte index y * 80 + x / 2: 159 * 80 + 79.
  EXPECT_EQ(LcdBuffer[159 * 80 + 79], 0x0C);
  Lcd_SetPixel(0, 1, 0xF);
  EXPECT_EQ(LcdBuffer[80], 0xF0);
}

// Only the low byte of the value is used, and a low byte above 15 leaves the pixel alone. So 0x10F
// writes 15, 0x205 writes 5, and 16, 255 and -1 (low byte 0xFF) keep the earlier 3.
TEST_F(Lcd, ValuesAboveFifteenAreSkippedAndOnlyTheLowByteCounts) {
  const struct {
    int value;
    int expected;
  } cases[] = {{16, 3}, {255, 3}, {0x10F, 15}, {0x205, 5}, {-1, 3}, {0, 0}};
  for (const auto& c : cases) {
    Lcd_SetPixel(4, 4, 3);
    Lcd_SetPixel(4, 4, static_cast<int16_t>(c.value));
    EXPECT_EQ(Lcd_GetPixel(4, 4), c.expected) << c.value;
  }
}

// Inversion maps v to 15 - v, so 0 becomes 15 and 6 becomes 9. Inverting twice restores the value.
TEST_F(Lcd, InvertPixel) {
  Lcd_InvertPixel(10, 10);
  EXPECT_EQ(Lcd_GetPixel(10, 10), 15);
  Lcd_SetPixel(11, 10, 6);
  Lcd_InvertPixel(11, 10);
  EXPECT_EQ(Lcd_GetPixel(11, 10), 9);
  Lcd_InvertPixel(11, 10);
  EXPECT_EQ(Lcd_GetPixel(11, 10), 6);
  EXPECT_EQ(Lcd_GetPixel(10, 10), 15);
}

// The buffer is compared byte by byte before and after, so any stray write outside the screen
// shows up.
TEST_F(Lcd, WritesOutsideTheScreenChangeNothing) {
  std::vector<unsigned char> before(LcdBuffer, LcdBuffer + LCD_BUFFER_SIZE);
  const int points[][2] = {{-1, 0}, {160, 0}, {0, -1}, {0, 160}, {-32768, 5}, {200, 200}};
  for (const auto& p : points) {
    Lcd_SetPixel(static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]), 9);
    Lcd_InvertPixel(static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]));
  }
  Lcd_FillRect(150, 150, 40, 40, 0);
  Lcd_FillRect(-10, -10, 10, 10, 7);
  // The line runs from x -5 to -2, all left of the screen. The vertical line starts at row 160,
  // below it.
  Lcd_HLine(-5, 159, 4, 7);
  Lcd_VLine(3, 160, 10, 7);
  std::vector<unsigned char> after(LcdBuffer, LcdBuffer + LCD_BUFFER_SIZE);
  EXPECT_EQ(before, after);
  // Reading a pixel off the screen gives -1 rather than a nibble.
  EXPECT_EQ(Lcd_GetPixel(160, 0), -1);
  // The part of a rectangle that lies on the screen is drawn.
  Lcd_FillRect(158, 158, 10, 10, 4);
  EXPECT_EQ(Lcd_GetPixel(159, 159), 4);
  EXPECT_EQ(Lcd_GetPixel(157, 159), 0);
}

// Lines take a start point and a length: HLine(10, 5, 4) covers x 10..13. A zero or negative
// length draws nothing.
TEST_F(Lcd, LinesAndRectangles) {
  Lcd_HLine(10, 5, 4, 9);
  for (int x = 8; x < 16; x++) EXPECT_EQ(Lcd_GetPixel(x, 5), (x >= 10 && x < 14) ? 9 : 0) << x;
  Lcd_HLine(20, 5, 0, 9);
  Lcd_HLine(20, 5, -3, 9);
  Lcd_VLine(20, 5, 0, 9);
  EXPECT_EQ(Lcd_GetPixel(20, 5), 0);
  EXPECT_EQ(Lcd_GetPixel(17, 5), 0);
  Lcd_VLine(30, 40, 3, 8);
  for (int y = 38; y < 45; y++) EXPECT_EQ(Lcd_GetPixel(30, y), (y >= 40 && y < 43) ? 8 : 0) << y;

  LcdRect rect;
  // Rect_Set takes both corners inclusive, so 50..52 by 60..61 holds 3 x 2 pixels. Lcd_InvertRect,
  // by contrast, takes a width and height.
  Rect_Set(50, 60, 52, 61, &rect);
  Lcd_FillLcdRect(&rect, 5);
  int count = 0;
  for (int y = 0; y < 160; y++)
    for (int x = 0; x < 160; x++) count += Lcd_GetPixel(x, y) == 5;
  EXPECT_EQ(count, 6);  // 3 x 2, both corners included
  Lcd_InvertRect(50, 60, 2, 1);
  EXPECT_EQ(Lcd_GetPixel(50, 60), 10);
  EXPECT_EQ(Lcd_GetPixel(51, 60), 10);
  EXPECT_EQ(Lcd_GetPixel(52, 60), 5);
}

// Rect_Contains counts all four edges as inside.
TEST(Rect, ContainsItsEdges) {
  LcdRect rect;
  Rect_Set(10, 20, 30, 40, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.bottom, 40);
  const struct {
    int x, y, inside;
  } cases[] = {{10, 20, 1}, {30, 40, 1}, {10, 40, 1}, {30, 20, 1}, {20, 30, 1},
               {9, 30, 0},  {31, 30, 0}, {20, 19, 0}, {20, 41, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Rect_Contains(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), &rect), c.inside)
        << c.x << "," << c.y;
}

struct FramePixel {
  // With r = 30, dx -1 gives x 30 and dx -2 gives x 29.
  int dx, dy;  // from the left/top (>= 0) or right/bottom (< 0) edge
  int value;
};

// Filling with 5 first makes pixels the frame leaves untouched distinguishable from the frame
// colours.
void ExpectFrame(int16_t sunken, const std::vector<FramePixel>& pixels) {
  const int l = 10, t = 20, r = 30, b = 35;
  Lcd_FillRect(0, 0, 160, 160, 5);
  LcdRect rect;
  Rect_Set(l, t, r, b, &rect);
  Lcd_Draw3DFrame(&rect, sunken);
  for (const FramePixel& p : pixels) {
    int x = p.dx >= 0 ? l + p.dx : r + 1 + p.dx;
    int y = p.dy >= 0 ? t + p.dy : b + 1 + p.dy;
    EXPECT_EQ(Lcd_GetPixel(x, y), p.value) << "sunken " << sunken << " at " << p.dx << "," << p.dy;
  }
}

TEST_F(Lcd, RaisedFrame) {
  ExpectFrame(0, {
                     {0, 0, 0}, {5, 0, 0}, {0, 5, 0},        // outer top and left: white
                     {1, 1, 2}, {5, 1, 2}, {1, 5, 2},        // inner top and left: light
                     {-2, 1, 6}, {1, -2, 6}, {-2, -2, 6},    // inner bottom and right: mid
                     {5, -2, 6}, {-2, 5, 6},
                     {-1, 0, 8}, {0, -1, 8}, {-1, -1, 8},    // outer bottom and right: dark
                     {5, -1, 8}, {-1, 5, 8},
                     {2, 2, 5}, {-3, -3, 5},                 // inside untouched
                 });
}

TEST_F(Lcd, SunkenFrame) {
  // The sunken frame darkens the outer top and left lines, including the far corners (-1, 0) and
  // (0, -1). Its outer bottom and right lines are 0, the reverse of the raised frame.
  ExpectFrame(1, {
                     {0, 0, 8}, {5, 0, 8}, {0, 5, 8}, {-1, 0, 8}, {0, -1, 8},  // outer top, left
                     {1, 1, 6}, {1, 0, 6}, {0, 1, 6}, {5, 1, 6}, {1, 5, 6},    // inner top, left
                     {-2, 1, 6}, {1, -2, 6},
                     {-2, -2, 2}, {5, -2, 2}, {-2, 5, 2},                      // inner bottom, right
                     {-1, -1, 0}, {5, -1, 0}, {-1, 5, 0}, {-1, -2, 0},         // outer bottom, right
                     {2, 2, 5}, {-3, -3, 5},
                 });
}

}  // namespace
