// A font file as a source of glyph cells: GNU Unifont's .hex read directly,
// everything else (TrueType, OpenType, BDF, PCF) through FreeType.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "tool/font/glyph_area.h"

namespace dravik::font {

// A font file that cannot be used; what() says which file and why.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How outline glyphs are put into a cell. Bitmap glyphs keep their own size.
struct Placement {
  int pixel_size = 0;  // the outline size in pixels; 0 for the largest at which a letter fits the cell
  int baseline = 14;   // the cell row just below the baseline: ink of 'H' ends on the row above it
};

class FontFile {
 public:
  virtual ~FontFile() = default;
  // Draws the character into a blank cell. False, the cell left blank, when the
  // font lacks it (or has only a glyph too wide for the cell, as Unifont's wide
  // glyphs are for the 8-pixel cell). Throws FontError when the file turns out damaged.
  virtual bool draw(char32_t code_point, Cell& cell) = 0;
};

// Opens a font for cells of the given size: a ".hex" file (any case) as Unifont's
// glyph list, anything else through FreeType. Throws FontError.
std::unique_ptr<FontFile> open_font_file(const std::string& path, int cell_width, int cell_height,
                                         const Placement& placement);

}  // namespace dravik::font
