/*
 * Builds banner lines by plain concatenation; the date fields go through format_text without zero
 * padding.
 */
#include "tool/text/text_banner.h"

#include "tool/text/text_format.h"

namespace dravik {

std::string repeat_text(std::string_view piece, int times) {
  std::string out;
  // A count of zero or less gives an empty string.
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string banner_date_line(const kit::LocalTime& time, int dashes) {
  return std::string(kBannerSquare) +
         format_text("---%d.%d.%d--%d:%d", time.year, time.month, time.day, time.hour, time.minute) +
         std::string(static_cast<size_t>(dashes), '-');
}

}  // namespace dravik
