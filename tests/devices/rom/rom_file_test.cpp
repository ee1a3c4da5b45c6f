// The demos' ROM file as the build composes it: size, font offsets, glyphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/files.h"

namespace {

std::vector<uint8_t> rom() {
  auto bytes = kit::read_file(std::string(KIT_BINARY_DIR) + "/Rom");
  return bytes ? *bytes : std::vector<uint8_t>{};
}

// Offset of the 16 x 16 glyph of a two-byte GB2312 code.
size_t hanzi_offset(int b1, int b2) { return 4096 + static_cast<size_t>((b1 - 0xA1) * 94 + (b2 - 0xA1)) * 32; }

int set_bits(const std::vector<uint8_t>& r, size_t at, size_t n) {
  int count = 0;
  for (size_t i = at; i < at + n; ++i) count += __builtin_popcount(r[i]);
  return count;
}

TEST(DemoRom, SizeAndLayout) {
  auto r = rom();
  ASSERT_EQ(r.size(), 1048576u);
  EXPECT_EQ(hanzi_offset(0xA1, 0xA1), 4096u);
  EXPECT_EQ(hanzi_offset(0xB0, 0xA1), 49216u);
  EXPECT_EQ(hanzi_offset(0xF7, 0xFE) + 32, 265792u);
  // Nothing lies beyond the last GB2312 glyph.
  EXPECT_EQ(set_bits(r, 265792, r.size() - 265792), 0);
}

TEST(DemoRom, GlyphsWhereTheDeviceLooks) {
  auto r = rom();
  ASSERT_EQ(r.size(), 1048576u);
  // 'A': the crossbar row of the 8 x 16 glyph is the widest.
  EXPECT_GT(set_bits(r, 'A' * 16, 16), 10);
  EXPECT_EQ(set_bits(r, ' ' * 16, 16), 0);
  // 中 (D6 D0): a full-height vertical stroke in the middle columns.
  const size_t zhong = hanzi_offset(0xD6, 0xD0);
  for (int row = 0; row < 16; ++row) EXPECT_NE(r[zhong + 2 * row + 0] & 0x01, 0) << "row " << row;
  // 啊 (B0 A1), the first hanzi, is drawn; an unused position (A2 A1) is blank.
  EXPECT_GT(set_bits(r, hanzi_offset(0xB0, 0xA1), 32), 20);
  EXPECT_EQ(set_bits(r, hanzi_offset(0xA2, 0xA1), 32), 0);
}

}  // namespace
