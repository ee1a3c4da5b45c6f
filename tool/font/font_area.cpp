/*
 * Fills the ROM font area by drawing each single-byte code with one font and each GB2312 position
 * with another into fixed slots. It counts the cells drawn and lists the printable characters left
 * blank.
 */
#include "tool/font/font_area.h"

namespace dravik::font {
namespace {

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

FontArea render_font_area(FontFile& ascii, FontFile& hanzi) {
  FontArea area;
  area.bytes.assign(kAreaBytes, 0);
  for (int code = 0; code < kAsciiGlyphs; ++code) {
    Cell cell{kAsciiWidth, kCellHeight, &area.bytes[code * kAsciiGlyphBytes]};
    if (ascii.draw(static_cast<char32_t>(code), cell))
      ++area.ascii_drawn;
    else if (!is_control(static_cast<char32_t>(code)))
      area.ascii_missing.push_back(static_cast<char32_t>(code));
  }
  const std::vector<char32_t> points = gb2312_code_points();
  for (int i = 0; i < kHanziGlyphs; ++i) {
    // Empty GB2312 positions stay zero and are neither drawn nor listed as missing.
    if (!points[i]) continue;
    Cell cell{kHanziWidth, kCellHeight, &area.bytes[kHanziOffset + i * kHanziGlyphBytes]};
    if (hanzi.draw(points[i], cell))
      ++area.hanzi_drawn;
    else
      area.hanzi_missing.push_back(points[i]);
  }
  return area;
}

}  // namespace dravik::font
