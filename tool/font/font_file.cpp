/*
 * Picks the glyph reader for a font file by its extension.
 */
#include "tool/font/font_file.h"

#include <cctype>

#include "tool/font/freetype_font.h"
#include "tool/font/hex_font.h"

namespace dravik::font {

std::unique_ptr<FontFile> open_font_file(const std::string& path, int cell_width, int cell_height,
                                         const Placement& placement) {
  // A path of four characters or fewer gets no extension, so a bare ".hex" goes to FreeType.
  std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : "";
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".hex") return open_hex_font(path);
  return open_freetype_font(path, cell_width, cell_height, placement);
}

}  // namespace dravik::font
