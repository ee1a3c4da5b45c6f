// The font area of the device ROM: 256 glyphs of 8 x 16 for the single-byte
// codes at offset 0 (one byte a row, bit 7 leftmost), then the 16 x 16 glyphs
// of the GB2312 set at offset 4096 (two bytes a row), 94 positions a zone from
// zone 0xA1 to zone 0xF7. The device programs read it through rom_font.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik::font {

inline constexpr int kCellHeight = 16;
inline constexpr int kAsciiWidth = 8;
inline constexpr int kAsciiGlyphs = 256;
inline constexpr int kHanziWidth = 16;
inline constexpr int kFirstZone = 0xA1;
inline constexpr int kLastZone = 0xF7;
inline constexpr int kZonePositions = 94;
inline constexpr int kHanziGlyphs = (kLastZone - kFirstZone + 1) * kZonePositions;
inline constexpr size_t kAsciiGlyphBytes = kCellHeight * kAsciiWidth / 8;
inline constexpr size_t kHanziGlyphBytes = kCellHeight * kHanziWidth / 8;
inline constexpr size_t kHanziOffset = kAsciiGlyphs * kAsciiGlyphBytes;  // 4096
inline constexpr size_t kAreaBytes = kHanziOffset + kHanziGlyphs * kHanziGlyphBytes;

// One glyph cell: `height` rows of ceil(width / 8) bytes, bit 7 leftmost.
struct Cell {
  int width;
  int height;
  uint8_t* bytes;

  int stride() const { return (width + 7) / 8; }
  void set(int x, int y) {
    if (x >= 0 && x < width && y >= 0 && y < height) bytes[y * stride() + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
};

// The Unicode code point of every GB2312 position in zone order (index
// (zone - 0xA1) * 94 + (second byte - 0xA1)); 0 where GB2312 has no character.
// Throws std::runtime_error when the system's iconv has no GB2312.
std::vector<char32_t> gb2312_code_points();

}  // namespace dravik::font
