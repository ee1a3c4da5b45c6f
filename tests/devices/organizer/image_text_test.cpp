#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/organizer/gray_image.h"
#include "devices/organizer/text.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

// An image record: header, then rows of packed nibbles (values given per pixel).
std::vector<unsigned char> MakeImage(int width, int height, const std::vector<int>& pixels,
                                     int scanMode = 0, int depth = 4) {
  std::vector<unsigned char> image = {static_cast<unsigned char>(scanMode),
                                      static_cast<unsigned char>(depth),
                                      static_cast<unsigned char>(width & 0xFF),
                                      static_cast<unsigned char>(width >> 8),
                                      static_cast<unsigned char>(height & 0xFF),
                                      static_cast<unsigned char>(height >> 8)};
  int rowBytes = (width + 1) / 2;
  for (int r = 0; r < height; r++)
    for (int k = 0; k < rowBytes; k++) {
      int high = pixels[r * width + 2 * k];
      int low = 2 * k + 1 < width ? pixels[r * width + 2 * k + 1] : 0xC;  // padding nibble
      image.push_back(static_cast<unsigned char>((high << 4) | low));
    }
  return image;
}

class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
  }
  int CountPixels(int value) {
    int count = 0;
    for (int y = 0; y < 160; y++)
      for (int x = 0; x < 160; x++) count += Lcd_GetPixel(x, y) == value;
    return count;
  }
};

TEST_F(Drawing, ImageIsOpaqueAndOddWidthsDrawThePadding) {
  std::vector<int> pixels(31 * 2, 0);
  pixels[0] = 7;
  pixels[30] = 9;
  auto image = MakeImage(31, 2, pixels);
  Lcd_FillRect(0, 0, 160, 160, 3);
  Lcd_DrawImage(10, 20, image.data());
  EXPECT_EQ(Lcd_GetPixel(10, 20), 7);
  EXPECT_EQ(Lcd_GetPixel(11, 20), 0);  // opaque zero
  EXPECT_EQ(Lcd_GetPixel(40, 20), 9);
  EXPECT_EQ(Lcd_GetPixel(41, 20), 0xC);  // padding nibble: 32 columns written
  EXPECT_EQ(Lcd_GetPixel(42, 20), 3);
  EXPECT_EQ(Lcd_GetPixel(10, 22), 3);
  EXPECT_EQ(CountPixels(3), 160 * 160 - 64);
}

TEST_F(Drawing, ImagesOfAnotherKindAreIgnored) {
  std::vector<int> pixels(4, 9);
  for (auto [mode, depth] : {std::pair{1, 4}, {0, 2}, {0, 8}, {3, 1}}) {
    auto image = MakeImage(2, 2, pixels, mode, depth);
    Lcd_DrawImage(0, 0, image.data());
    Lcd_DrawImageMarked(0, 0, image.data());
  }
  EXPECT_EQ(CountPixels(0), 160 * 160);
}

TEST_F(Drawing, MarkedImageDarkensTheCheckerPattern) {
  auto ones = MakeImage(4, 2, {1, 1, 1, 1, 1, 1, 1, 1});
  Lcd_DrawImageMarked(0, 0, ones.data());
  int row0[4], row1[4];
  for (int x = 0; x < 4; x++) {
    row0[x] = Lcd_GetPixel(x, 0);
    row1[x] = Lcd_GetPixel(x, 1);
  }
  EXPECT_EQ(std::vector<int>(row0, row0 + 4), (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(std::vector<int>(row1, row1 + 4), (std::vector<int>{1, 2, 2, 1}));

  // A 15 in a darkened place leaves the screen pixel as it was.
  Lcd_FillRect(0, 0, 4, 2, 4);
  auto black = MakeImage(2, 1, {15, 15});
  Lcd_DrawImageMarked(0, 0, black.data());
  EXPECT_EQ(Lcd_GetPixel(0, 0), 4);
  EXPECT_EQ(Lcd_GetPixel(1, 0), 15);
}

struct CharCase {
  int x;
  int code;
  int advance;
};

TEST_F(Drawing, CharactersThatWouldReachColumn160AreRefused) {
  const CharCase cases[] = {
      {151, 'A', 8}, {152, 'A', 0}, {143, 0xA1B0, 16}, {144, 0xA1B0, 0}, {0, 0xA1B0, 16},
      {-200, 'A', 8},  // off the left edge: drawn as far as the screen goes
  };
  for (const CharCase& c : cases) {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    int16_t advance = Lcd_DrawChar(static_cast<int16_t>(c.x), 30, static_cast<int16_t>(c.code), 15, 0);
    EXPECT_EQ(advance, c.advance) << c.x << " " << c.code;
    if (c.advance == 0) {
      EXPECT_EQ(CountPixels(0), 160 * 160) << c.x;
    }
  }
  std::memset(LcdBuffer, 0, sizeof LcdBuffer);
  Lcd_DrawChar(151, 30, 'A', 15, 0);
  EXPECT_EQ(Screen_ReadByte(151, 30, 15), 'A');
  EXPECT_EQ(Screen_ReadByte(151, 31, 15), 0x55);
}

TEST_F(Drawing, GlyphBitsAndColours) {
  // Code 0x80: only bit 7 of row 0 set, the leftmost pixel.
  Lcd_FillRect(0, 0, 160, 160, 4);
  Lcd_DrawChar(8, 8, 0x80, 12, 1);
  EXPECT_EQ(Lcd_GetPixel(8, 8), 12);
  EXPECT_EQ(Lcd_GetPixel(9, 8), 1);
  EXPECT_EQ(Lcd_GetPixel(8, 23), 1);
  EXPECT_EQ(Lcd_GetPixel(8, 24), 4);
  EXPECT_EQ(Lcd_GetPixel(16, 8), 4);
  // bg 255 draws the set bits only; colours count by their low byte.
  Lcd_FillRect(0, 0, 160, 160, 4);
  Lcd_DrawChar(8, 8, 0x80, 0x10C, 255);
  EXPECT_EQ(Lcd_GetPixel(8, 8), 12);
  EXPECT_EQ(Lcd_GetPixel(9, 8), 4);
  EXPECT_EQ(CountPixels(4), 160 * 160 - 1 - 4);  // row 1 marker 0x55 sets four pixels
  // A wide glyph: first byte on the left half, second byte on the right half.
  Lcd_FillRect(0, 0, 160, 160, 0);
  Lcd_DrawChar(20, 40, static_cast<int16_t>(0xC1B0), 15, 0);
  EXPECT_EQ(Screen_ReadByte(20, 40, 15), 0xB0);
  EXPECT_EQ(Screen_ReadByte(28, 40, 15), 0xC1);
}

struct TextCase {
  std::string bytes;
  std::string shown;
};

TEST_F(Drawing, TextStopsAtLineEndsAndAtTheRightEdge) {
  const std::string hanzi = "\xB0\xA1";
  std::string ten;
  for (int i = 0; i < 10; i++) ten += hanzi;
  const TextCase cases[] = {
      {"AB\nCD", "AB"},
      {"AB\rCD", "AB"},
      {"Key5 press", "Key5 press"},
      {ten, ten.substr(0, 18)},                           // the tenth would start at 144
      {std::string(25, 'x'), std::string(19, 'x')},       // 19 x 8 = 152
      {"A" + hanzi + "B", "A" + hanzi + "B"},
      {"\xB0" "A", "\xB0"},                                // second byte below 0x80: narrow glyph
      {"AB\xB0", "AB"},                                   // lone lead byte at the end
  };
  for (const TextCase& c : cases) {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    Lcd_DrawText(0, 50, c.bytes.c_str(), 15, 0);
    EXPECT_EQ(Screen_ReadText(0, 50), c.shown) << c.bytes;
  }
  // The narrow glyph of a lead byte consumes both bytes: nothing follows it.
  std::memset(LcdBuffer, 0, sizeof LcdBuffer);
  Lcd_DrawText(0, 50, "\xB0" "AZ", 15, 0);
  EXPECT_EQ(Screen_ReadText(0, 50), "\xB0Z");
}

TEST(TextLength, CountsBytes) {
  EXPECT_EQ(Text_Length(nullptr), 0);
  EXPECT_EQ(Text_Length(""), 0);
  EXPECT_EQ(Text_Length("7"), 1);
  EXPECT_EQ(Text_Length("\xCD\xCB\xB8\xF1"), 4);
}

}  // namespace
