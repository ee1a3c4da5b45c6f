// The screen's palette and the whole-screen fill.
#include <gtest/gtest.h>

#include <set>

#include "devices/keyboard/pc.h"
#include "tests/devices/keyboard/pc_support.h"

namespace {

TEST(PcPalette, TellingIndices) {
  struct Case {
    int index;
    uint32_t rgb;
  } cases[] = {
      {0, 0x000000},   {1, 0x800000},   {2, 0x008000},   {7, 0xC0C0C0},   {8, 0xC0DCC0},
      {9, 0xA6CAF0},   {10, 0x000033},  {11, 0x000066},  {15, 0x003300},  {45, 0x330000},
      {46, 0x330033},  {117, 0x990000}, {118, 0x990033}, {223, 0xFFFFCC}, {224, 0x101010}, {231, 0x808080},
      {238, 0xF0F0F0}, {239, 0xFAFAFA}, {241, 0xFCFCFC}, {242, 0xFEFEFE}, {243, 0xFEFCFC},
      {244, 0xFCFEFC}, {245, 0xFCFCFE}, {246, 0x101010}, {248, 0x313131}, {252, 0x848484},
      {254, 0x949494}, {255, 0xFFFFFF}, {232, 0x909090},
  };
  // Indices 232 and 246 are listed out of order on purpose. 224 and 246 share 0x101010, so the
  // palette holds duplicate colours outside the cube.
  for (const Case& c : cases) EXPECT_EQ(PaletteRgb(c.index), c.rgb) << "index " << c.index;
}

TEST(PcPalette, CubeHoldsEveryStepColourButBlackAndWhiteOnce) {
  std::set<uint32_t> cube;
  // Indices 10 to 223 are 214 entries. With each channel a multiple of 51 there are six levels per
  // channel and 216 combinations. A set of 214 with neither black nor white in it shows that every
  // other combination appears exactly once.
  for (int i = 10; i <= 223; ++i) {
    const uint32_t rgb = PaletteRgb(i);
    for (int shift : {0, 8, 16}) EXPECT_EQ(((rgb >> shift) & 0xFF) % 51, 0u) << "index " << i;
    cube.insert(rgb);
  }
  // Duplicates would make the set smaller than 214, so its size is the uniqueness check.
  EXPECT_EQ(cube.size(), 214u);
  EXPECT_EQ(cube.count(0x000000), 0u);
  EXPECT_EQ(cube.count(0xFFFFFF), 0u);
  // Ordered by red, then green, then blue.
  for (int i = 11; i <= 223; ++i) EXPECT_LT(PaletteRgb(i - 1), PaletteRgb(i)) << "index " << i;
}

TEST(PcScreen, FillScreenWritesEveryByte) {
  for (int value : {0, 1, 232, 255}) {
    // The first and last bytes are set to a value other than the fill, so a fill that skipped
    // either end fails. For 255, value + 1 wraps to 0.
    ScreenBuffer[0] = uint8_t(value + 1);
    ScreenBuffer[PC_SCREEN_BYTES - 1] = uint8_t(value + 1);
    Pc_FillScreen(uint8_t(value));
    int wrong = 0;
    for (int i = 0; i < PC_SCREEN_BYTES; ++i) wrong += ScreenBuffer[i] != value;
    EXPECT_EQ(wrong, 0) << "value " << value;
  }
  // 76800 is 320 × 240, one byte per pixel.
  EXPECT_EQ(sizeof ScreenBuffer, 76800u);
}

}  // namespace
