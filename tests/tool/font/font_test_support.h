// Helpers of the font tests: glyph cells of a rendered area, as rows of bits.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool/font/font_area.h"

namespace dravik::font::test {

// The bytes of the single-byte code's cell, or of a GB2312 code's (first byte high).
inline std::vector<uint8_t> ascii_cell(const std::vector<uint8_t>& area, int code) {
  auto at = area.begin() + code * static_cast<long>(kAsciiGlyphBytes);
  return {at, at + static_cast<long>(kAsciiGlyphBytes)};
}
inline std::vector<uint8_t> hanzi_cell(const std::vector<uint8_t>& area, int gb_code) {
  const int index = ((gb_code >> 8) - kFirstZone) * kZonePositions + ((gb_code & 0xFF) - 0xA1);
  auto at = area.begin() + static_cast<long>(kHanziOffset + index * kHanziGlyphBytes);
  return {at, at + static_cast<long>(kHanziGlyphBytes)};
}

// Where the ink of a cell is: first and last row and column; empty when blank.
struct Ink {
  bool any = false;
  int top = 99, bottom = -1, left = 99, right = -1;
};
inline Ink ink_of(const std::vector<uint8_t>& cell, int width) {
  Ink ink;
  const int stride = width / 8;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < width; ++x)
      if (cell[y * stride + x / 8] & (0x80 >> (x % 8))) {
        ink.any = true;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

inline std::string scratch(const std::string& name) {
  auto dir = std::filesystem::path(::testing::TempDir()) /
             ("font_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

inline void write_text(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::vector<uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace dravik::font::test
