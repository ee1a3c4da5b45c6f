/*
 * Checks where Font_AsciiGlyph and Font_HanziGlyph point into a zero-filled ROM image installed as
 * RomBase. ASCII glyphs are 16 bytes each from offset 0, indexed by the low byte of the code;
 * GB2312 glyphs are 32 bytes each from offset 4096, 94 to a row. Codes outside the grid fall back
 * to the first hanzi cell, and with no ROM both lookups give null.
 */
#include <vector>

#include <gtest/gtest.h>

#include "devices/common/rom_font.h"

namespace {

class RomFont : public testing::Test {
 protected:
  void SetUp() override {
    rom_.assign(ROM_SIZE, 0);
    RomBase = rom_.data();
  }
  void TearDown() override { RomBase = nullptr; }
  long Offset(const unsigned char* glyph) { return glyph - rom_.data(); }
  std::vector<unsigned char> rom_;
};

TEST_F(RomFont, AsciiGlyphUsesTheLowByte) {
  const struct {
    int code;
    long offset;
  } cases[] = {{0, 0}, {'A', 0x41 * 16}, {255, 4080}, {0x1C1, 0xC1 * 16}, {0x41B0, 0xB0 * 16}};
  for (const auto& c : cases)
    EXPECT_EQ(Offset(Font_AsciiGlyph(static_cast<int16_t>(c.code))), c.offset) << c.code;
}

TEST_F(RomFont, HanziGlyphFollowsTheGb2312Grid) {
  const struct {
    unsigned first, second;
    long offset;
  } cases[] = {
      {0xA1, 0xA1, 4096},
      {0xA1, 0xA2, 4096 + 32},
      {0xA2, 0xA1, 4096 + 94 * 32},
      {0xB0, 0xA1, 49216},
      {0xF7, 0xFE, 265792 - 32},  // the last GB2312 glyph ends at 265 792
  };
  for (const auto& c : cases) {
    // The first byte goes in the low half of the int16. For A1 A1 the offset is (94 * 161 + 161 -
    // 15167) * 32 = 128 * 32 = 4096, just past the 256 ASCII glyphs; for F7 FE it is 8305 * 32 =
    // 265760.
    int16_t code = static_cast<int16_t>(c.first | (c.second << 8));
    EXPECT_EQ(Offset(Font_HanziGlyph(code)), c.offset) << std::hex << c.first << " " << c.second;
    EXPECT_EQ(Font_HanziOffset(code), (94 * c.first + c.second - 15167) * 32);
  }
}

// A first or second byte below 0xA1, or equal to 0xFF, gives offset 4096, the A1 A1 glyph.
TEST_F(RomFont, BytesOutsideTheGridGiveTheBlankGlyph) {
  for (unsigned code : {0x4081u, 0xA181u, 0x81A1u, 0xFFA1u, 0xA1FFu, 0x0041u})
    EXPECT_EQ(Offset(Font_HanziGlyph(static_cast<int16_t>(code))), 4096) << std::hex << code;
}

// No fixture here, so the test clears RomBase itself before asking for glyphs.
TEST(RomFontUnloaded, GivesNoGlyph) {
  RomBase = nullptr;
  EXPECT_EQ(Font_AsciiGlyph('A'), nullptr);
  EXPECT_EQ(Font_HanziGlyph(static_cast<int16_t>(0xA1A1)), nullptr);
}

}  // namespace
