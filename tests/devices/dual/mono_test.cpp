// Drawing on the small display: pixels, bit rows, pictures, characters, text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "devices/common/rom_font.h"
#include "devices/dual/mono.h"
#include "tests/devices/dual/rom_glyphs.h"

namespace {

class DualMono : public ::testing::Test {
 protected:
  // Both display buffers start cleared so any stray write into the main one shows up.
  void SetUp() override {
    std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
    std::memset(MainLcdBuffer, 0, sizeof MainLcdBuffer);
    // A ROM whose glyph bytes tell where they come from.
    rom_.assign(ROM_SIZE, 0);
    // Each byte depends on its offset, so a glyph taken from the wrong place shows a different
    // pattern.
    for (size_t i = 0; i < rom_.size(); ++i) rom_[i] = uint8_t((i * 37 + 11) ^ (i >> 7));
    RomBase = rom_.data();
  }
  void TearDown() override { RomBase = nullptr; }
  std::vector<uint8_t> rom_;
};

bool AllZero(const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

// Rows are 14 bytes (112 / 8) and 0x80 is the leftmost pixel of a byte: (13, 2) gives byte 2 * 14
// + 1 = 29 and bit 0x80 >> 5 = 0x04.
TEST_F(DualMono, SetPixelAddressesByteAndBit) {
  struct Case {
    int x, y, byte;
    uint8_t bit;
  } cases[] = {{0, 0, 0, 0x80}, {7, 0, 0, 0x01}, {8, 0, 1, 0x80}, {8, 1, 15, 0x80},
               {13, 2, 29, 0x04}, {111, 47, 671, 0x01}, {104, 10, 153, 0x80}};
  for (const Case& c : cases) {
    std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
    Mono_SetPixel(c.x, c.y, 1);
    EXPECT_EQ(SubLcdBuffer[c.byte], c.bit) << c.x << "," << c.y;
    // Clearing the expected byte and finding the whole buffer zero shows no other byte was
    // touched.
    SubLcdBuffer[c.byte] = 0;
    EXPECT_TRUE(AllZero(SubLcdBuffer, sizeof SubLcdBuffer)) << c.x << "," << c.y;
    std::memset(SubLcdBuffer, 0xFF, sizeof SubLcdBuffer);
    // From all ones, clearing a pixel must leave only its bit off.
    Mono_SetPixel(c.x, c.y, 0);
    EXPECT_EQ(SubLcdBuffer[c.byte], uint8_t(~c.bit)) << c.x << "," << c.y;
  }
}

TEST_F(DualMono, AnyNonZeroSetsThePixel) {
  // 0x100 has a zero low byte yet still sets the pixel; (3, 3) is byte 42, bit 0x80 >> 3 = 0x10.
  Mono_SetPixel(3, 3, 0x100);
  EXPECT_EQ(SubLcdBuffer[14 * 3], 0x10);
}

TEST_F(DualMono, PixelsOffTheDisplayChangeNothing) {
  // Points just off each edge, plus a negative x on a row that exists.
  const int points[][2] = {{-1, 0}, {112, 0}, {0, -1}, {0, 48}, {200, 200}, {-9, 47}, {111, 48}};
  std::memset(SubLcdBuffer, 0x5A, sizeof SubLcdBuffer);
  for (const auto& p : points) Mono_SetPixel(p[0], p[1], 1);
  for (size_t i = 0; i < sizeof SubLcdBuffer; ++i) ASSERT_EQ(SubLcdBuffer[i], 0x5A) << i;
  EXPECT_TRUE(AllZero(MainLcdBuffer, sizeof MainLcdBuffer));
}

TEST_F(DualMono, DrawBitsSetsAndClearsAtAnyColumn) {
  // Two rows of 16 pixels, two bytes per row, high bit leftmost.
  const uint8_t data[] = {0xA5, 0x0F, 0xFF, 0x00};  // 16 x 2
  // Columns 0 and 8 are byte-aligned, 3 and 13 are not, so the copy also straddles byte
  // boundaries.
  for (int x : {0, 3, 8, 13}) {
    std::memset(SubLcdBuffer, 0xFF, sizeof SubLcdBuffer);
    Mono_DrawBits(x, 5, 16, 2, data);
    const MonoPicture p = FromFrameBuffer(SubLcdBuffer);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 16; ++c) {
        // Column c of row r comes from byte r * 2 + c / 8, bit 7 - c % 8.
        const int want = (data[r * 2 + c / 8] >> (7 - c % 8)) & 1;
        EXPECT_EQ(p.at(x + c, 5 + r), want) << "x " << x << " col " << c << " row " << r;
      }
    // At x 0 there is no column to the left, so column 20, past the 16-wide copy, is checked
    // instead.
    EXPECT_EQ(p.at(x - 1 < 0 ? 20 : x - 1, 5), 1);  // untouched beside the copy
    EXPECT_EQ(p.at(x, 4), 1);
    EXPECT_EQ(p.at(x, 7), 1);
  }
}

TEST_F(DualMono, DrawBitsOfAPartialByteWidthTakesTheLastByteOfEachRow) {
  // A width of 12 rounds up to two bytes per row, and the rows start at bytes 0 and 2.
  const uint8_t data[] = {0xFF, 0xF0, 0x80, 0x30};  // 12 x 2: rows of two bytes
  std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
  Mono_DrawBits(0, 0, 12, 2, data);
  const MonoPicture p = FromFrameBuffer(SubLcdBuffer);
  for (int c = 0; c < 12; ++c) EXPECT_EQ(p.at(c, 0), 1) << c;
  for (int c = 12; c < 16; ++c) EXPECT_EQ(p.at(c, 0), 0) << c;  // past the width
  EXPECT_EQ(p.at(0, 1), 1);
  // In row 1, 0x80 sets column 0 and 0x30 in the second byte sets columns 10 and 11.
  for (int c = 1; c < 12; ++c) EXPECT_EQ(p.at(c, 1), c == 10 || c == 11) << c;
}

TEST_F(DualMono, DrawBitsClipsAtTheEdgesAndIgnoresNoData) {
  std::vector<uint8_t> ones(2 * 64, 0xFF);
  // Only columns 100 to 111 and rows 40 to 47 of the 16 by 64 block are on the display.
  Mono_DrawBits(100, 40, 16, 64, ones.data());  // runs past the right and the bottom
  const MonoPicture p = FromFrameBuffer(SubLcdBuffer);
  EXPECT_EQ(p.at(111, 47), 1);
  EXPECT_EQ(p.at(100, 40), 1);
  // Pixels past column 111 must not land at the start of the next row.
  EXPECT_EQ(p.at(0, 41), 0);  // no wrap into the next row
  EXPECT_TRUE(AllZero(MainLcdBuffer, sizeof MainLcdBuffer));
  std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
  // Null data draws nothing and does not fault.
  Mono_DrawBits(0, 0, 16, 16, nullptr);
  EXPECT_TRUE(AllZero(SubLcdBuffer, sizeof SubLcdBuffer));
}

TEST_F(DualMono, DrawImageOnlyForRowByRowOneBitPictures) {
  struct Case {
    uint8_t scan, bits;
    bool drawn;
  } cases[] = {{0, 1, true}, {1, 1, false}, {0, 2, false}, {2, 1, false}, {0, 8, false}};
  for (const Case& c : cases) {
    std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
    // Header: scan, bits, width 16 low then high, height 2; then rows FF 01 and 80 FF. At (8, 1)
    // row 0 sets columns 8 to 15 and 23 but not 22, and row 1 sets column 8 but not 9.
    const uint8_t image[] = {c.scan, c.bits, 16, 0, 2, 0, 0xFF, 0x01, 0x80, 0xFF};
    Mono_DrawImage(8, 1, image);
    const MonoPicture p = FromFrameBuffer(SubLcdBuffer);
    EXPECT_EQ(p.at(8, 1), c.drawn ? 1 : 0) << int(c.scan) << "/" << int(c.bits);
    EXPECT_EQ(p.at(23, 1), c.drawn ? 1 : 0);
    EXPECT_EQ(p.at(22, 1), 0);
    EXPECT_EQ(p.at(8, 2), c.drawn ? 1 : 0);
    EXPECT_EQ(p.at(9, 2), 0);
  }
}

TEST_F(DualMono, DrawImageReadsALittleEndianHeader) {
  // Width 0x0008 and height 0x0030 = 48, low byte first; 48 rows of one 0xFF byte each.
  std::vector<uint8_t> image = {0, 1, 0x08, 0x00, 0x30, 0x00};  // 8 x 48
  image.resize(6 + 48, 0xFF);
  Mono_DrawImage(0, 0, image.data());
  const MonoPicture p = FromFrameBuffer(SubLcdBuffer);
  EXPECT_EQ(p.at(7, 47), 1);
  EXPECT_EQ(p.at(8, 0), 0);
  Mono_DrawImage(0, 0, nullptr);  // nothing, no crash
}

TEST_F(DualMono, CharactersAreOpaqueCellsWithTheirAdvance) {
  struct Case {
    int16_t code;
    int x, advance, width;
    const uint8_t* glyph;
  } cases[] = {
      {'a', 0, 8, 8, RomAsciiGlyph(rom_, 'a')},
      {'K', 103, 8, 8, RomAsciiGlyph(rom_, 'K')},
      {'K', 104, 0, 8, nullptr},
      {int16_t(0xD0D6), 0, 16, 16, RomHanziGlyph(rom_, 0xD6, 0xD0)},   // 中
      {int16_t(0xA1A3), 95, 16, 16, RomHanziGlyph(rom_, 0xA3, 0xA1)},  // ！
      {int16_t(0xA1A3), 96, 0, 16, nullptr},
  };
  for (const Case& c : cases) {
    // The buffer starts all ones, so the glyph's zero bits must clear pixels: cells are opaque.
    std::memset(SubLcdBuffer, 0xFF, sizeof SubLcdBuffer);
    EXPECT_EQ(Mono_DrawChar(c.x, 2, c.code), c.advance) << c.code << " at " << c.x;
    MonoPicture want;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 112; ++x) want.set(x, y, 1);
    if (c.glyph) PutGlyph(want, c.x, 2, c.width, c.glyph);
    EXPECT_EQ(FromFrameBuffer(SubLcdBuffer).on, want.on) << c.code << " at " << c.x;
  }
}

TEST_F(DualMono, CharacterCellsPassTheBottomEdgeWithoutHarm) {
  // The bottom edge does not refuse a cell: at y 40 both cells run past row 47, still return their
  // advance, and leave the main buffer alone.
  EXPECT_EQ(Mono_DrawChar(0, 40, 'W'), 8);
  EXPECT_EQ(Mono_DrawChar(16, 40, int16_t(0xD0D6)), 16);
  EXPECT_TRUE(AllZero(MainLcdBuffer, sizeof MainLcdBuffer));
}

// What Mono_DrawText should give: cells left to right, stopping at the first that does not fit.
MonoPicture Cells(const std::vector<uint8_t>& rom, const std::vector<int>& codes) {
  MonoPicture p;
  int x = 0;
  for (int code : codes) {
    // The 0x8000 bit marks a two-byte code, drawn 16 wide; other codes are 8 wide.
    const int width = code & 0x8000 ? 16 : 8;
    // The same rule as Mono_DrawChar: a cell reaching x + width of 112 or more ends the text.
    if (x + width >= 112) break;
    PutGlyph(p, x, 4, width,
             width == 8 ? RomAsciiGlyph(rom, uint8_t(code)) : RomHanziGlyph(rom, uint8_t(code), uint8_t(code >> 8)));
    x += width;
  }
  return p;
}

TEST_F(DualMono, TextReadsOneAndTwoByteCodesAndStops) {
  struct Case {
    const char* text;
    std::vector<int> cells;
  } cases[] = {
      {"Tarvo\xD1\xDD\xCA\xBE\xA3\xA1", {'T', 'a', 'r', 'v', 'o', 0xDDD1, 0xBECA, 0xA1A3}},
      {"ab\ncd", {'a', 'b'}},
      {"ab\rcd", {'a', 'b'}},
      {"", {}},
      {"ABCDEFGHIJKLMN", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M'}},
      // a two-byte character that no longer fits ends the text, though a narrow one would fit
      {"ABCDEFGHIJKL\xD6\xD0Z", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}},
      {"ab\xD6", {'a', 'b'}},  // a lead byte at the end of the text
  };
  for (const Case& c : cases) {
    std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
    Mono_DrawText(0, 4, c.text);
    EXPECT_EQ(FromFrameBuffer(SubLcdBuffer).on, Cells(rom_, c.cells).on) << c.text;
  }
}

TEST_F(DualMono, ShorterTextLeavesTheEndOfTheLongerOne) {
  // The clock line is drawn over itself and never cleared: 59 seconds then 0.
  Mono_DrawText(0, 4, "9:59");
  Mono_DrawText(0, 4, "9:0");
  // "9:0" covers only three cells, so the '9' from "9:59" stays in the fourth cell at x 24.
  MonoPicture want = Cells(rom_, {'9', ':', '0'});
  PutGlyph(want, 24, 4, 8, RomAsciiGlyph(rom_, '9'));
  EXPECT_EQ(FromFrameBuffer(SubLcdBuffer).on, want.on);
}

}  // namespace
