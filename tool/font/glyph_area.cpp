/*
 * Builds the table from GB2312 position to Unicode by converting each two-byte code through the
 * system's iconv, one position at a time.
 */
#include "tool/font/glyph_area.h"

#include <iconv.h>

#include <stdexcept>

namespace dravik::font {

std::vector<char32_t> gb2312_code_points() {
  // GB2312 itself, not GBK: GBK fills positions that GB2312 leaves empty.
  iconv_t cd = iconv_open("UTF-32LE", "GB2312");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the system's iconv has no GB2312");
  std::vector<char32_t> points(kHanziGlyphs, 0);
  for (int zone = kFirstZone; zone <= kLastZone; ++zone) {
    for (int pos = 0; pos < kZonePositions; ++pos) {
      // The first byte is the zone and the second is 0xA1 plus the position, so zone 0xB0,
      // position 0 is the bytes B0 A1.
      char in[2] = {static_cast<char>(zone), static_cast<char>(0xA1 + pos)};
      unsigned char out[8] = {};
      char* src = in;
      char* dst = reinterpret_cast<char*>(out);
      size_t src_left = sizeof in, dst_left = sizeof out;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed position leaves no state behind
      // A position counts only when exactly one 4-byte little-endian code point came out.
      if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || dst_left != sizeof out - 4)
        continue;
      points[(zone - kFirstZone) * kZonePositions + pos] =
          out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
    }
  }
  iconv_close(cd);
  return points;
}

}  // namespace dravik::font
