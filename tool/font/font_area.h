// Renders the ROM's font area from two fonts: one for the single-byte codes,
// one for the GB2312 set.
#pragma once
#include <cstdint>
#include <vector>

#include "tool/font/font_file.h"

namespace dravik::font {

struct FontArea {
  std::vector<uint8_t> bytes;              // kAreaBytes: the single-byte glyphs, then the GB2312 glyphs
  std::vector<char32_t> ascii_missing;     // printable single-byte characters the font lacks
  std::vector<char32_t> hanzi_missing;     // GB2312 characters the font lacks
  int ascii_drawn = 0;
  int hanzi_drawn = 0;
};

// Single-byte code c takes the glyph of code point c (Latin-1); control codes are
// drawn when the font has them but are not counted as lacking. Every GB2312
// position with a character takes that character's glyph. Cells left blank are
// listed. Throws FontError (a damaged font) or std::runtime_error (no GB2312).
FontArea render_font_area(FontFile& ascii, FontFile& hanzi);

}  // namespace dravik::font
