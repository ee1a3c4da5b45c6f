// Font files FreeType reads (TrueType, OpenType, BDF, PCF) as glyph cells:
// bitmap glyphs as they are, outline glyphs rendered in black and white.
#pragma once
#include <memory>
#include <string>

#include "tool/font/font_file.h"

namespace dravik::font {

// Throws FontError when FreeType cannot open the file, it has no Unicode
// character map, or (a bitmap font) no size that fits the cell height.
std::unique_ptr<FontFile> open_freetype_font(const std::string& path, int cell_width, int cell_height,
                                             const Placement& placement);

}  // namespace dravik::font
