// printf-style formatting into a std::string, for the tool's message formats.
#pragma once
#include <string>

namespace dravik {

std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace dravik
