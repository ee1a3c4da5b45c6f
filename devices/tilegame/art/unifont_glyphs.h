// Glyphs of GNU Unifont's list (unifont.hex: "CODE:HEX" lines), for the tile
// pictures. Only the 16 x 16 glyphs the tiles need are kept.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>

// One 16 x 16 glyph, a row a 16-bit word, the leftmost pixel in the top bit.
using Glyph16 = std::array<uint16_t, 16>;

// Reads the 16 x 16 glyphs of the given code points from the list. Code points
// that are missing or not 16 pixels wide are left out.
std::map<unsigned, Glyph16> read_unifont_glyphs(const std::string& path,
                                                const std::u32string& wanted);

inline bool glyph_pixel(const Glyph16& glyph, int x, int y) {
  return (glyph[y] >> (15 - x)) & 1;
}
