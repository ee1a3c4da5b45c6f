// GNU Unifont's glyph list (.hex): one line "CODE:BITMAP" a glyph, CODE in
// hexadecimal, BITMAP 32 hex digits for an 8 x 16 glyph or 64 for 16 x 16.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tool/font/font_file.h"

namespace dravik::font {

// Code point -> glyph bytes (16 or 32). Throws FontError naming the first line
// that is not a glyph line, or when the file cannot be read or holds no glyph.
std::map<char32_t, std::vector<uint8_t>> read_hex_glyphs(const std::string& path);

// Unifont's glyphs taken as they are: an 8-wide glyph fills an 8-wide cell or the
// left half of a 16-wide one; a 16-wide glyph fits only a 16-wide cell.
std::unique_ptr<FontFile> open_hex_font(const std::string& path);

}  // namespace dravik::font
