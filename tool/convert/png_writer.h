// Writing a picture as PNG (the command line's decode output).
#pragma once
#include <string>

#include "tool/convert/picture.h"

namespace dravik {

// Encodes the picture; empty on failure.
std::string encode_png(const Picture& picture);

}  // namespace dravik
