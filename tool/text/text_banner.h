// Pieces of the comment banners at the top of the text files the tool writes.
// Composed in UTF-8; the writers convert to GBK with CR LF.
#pragma once
#include <string>
#include <string_view>

#include "platform/base/local_time.h"

namespace dravik {

inline constexpr std::string_view kBannerBar = "≡";     // GBK A1 D4
inline constexpr std::string_view kBannerSquare = "□";  // GBK A1 F5

std::string repeat_text(std::string_view piece, int times);

// "□---Y.M.D--h:m" followed by the given number of '-', no leading zeros.
std::string banner_date_line(const kit::LocalTime& time, int dashes);

}  // namespace dravik
