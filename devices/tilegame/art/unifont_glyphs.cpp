/*
 * Loads the 16 x 16 glyphs for chosen code points from a unifont.hex list. parse_line checks one
 * line and decodes it, and read_unifont_glyphs keeps only the code points in `wanted`. If the file
 * cannot be opened, the result is an empty map.
 */
#include "devices/tilegame/art/unifont_glyphs.h"

#include <fstream>

static int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Parses "CODE:64 hex digits"; false for any other line.
static bool parse_line(const std::string& line, unsigned* code, Glyph16* glyph) {
  size_t colon = line.find(':');
  // Allowing at most 8 hex digits keeps the code within 32 bits.
  if (colon == std::string::npos || colon == 0 || colon > 8) return false;
  unsigned value = 0;
  for (size_t i = 0; i < colon; ++i) {
    int d = hex_digit(line[i]);
    if (d < 0) return false;
    value = value * 16 + static_cast<unsigned>(d);
  }
  std::string hex = line.substr(colon + 1);
  while (!hex.empty() && (hex.back() == '\r' || hex.back() == ' ')) hex.pop_back();
  // A 32-digit line is an 8-wide glyph and is rejected here.
  if (hex.size() != 64) return false;
  for (int row = 0; row < 16; ++row) {
    unsigned bits = 0;
    // Four hex digits make one row; "0180" gives 0x0180, which has pixels 7 and 8 set.
    for (int i = 0; i < 4; ++i) {
      int d = hex_digit(hex[row * 4 + i]);
      if (d < 0) return false;
      bits = bits * 16 + static_cast<unsigned>(d);
    }
    (*glyph)[row] = static_cast<uint16_t>(bits);
  }
  *code = value;
  return true;
}

std::map<unsigned, Glyph16> read_unifont_glyphs(const std::string& path,
                                                const std::u32string& wanted) {
  std::map<unsigned, Glyph16> glyphs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    unsigned code = 0;
    Glyph16 glyph = {};
    if (!parse_line(line, &code, &glyph)) continue;
    if (wanted.find(static_cast<char32_t>(code)) == std::u32string::npos) continue;
    // When a code point appears twice, the later line wins.
    glyphs[code] = glyph;
  }
  return glyphs;
}
