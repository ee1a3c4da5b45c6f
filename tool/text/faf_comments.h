// The comment pass of the ROM description files, which the C image array reader
// applies too: comments and CR, LF and tab bytes become blanks, in place.
#pragma once
#include <cstddef>

namespace dravik {

// Rewrites text[0 .. length) in place; the length never changes, so positions stay
// valid. The caller ends the text at its first zero byte before calling.
void strip_faf_comments(char* text, size_t length);

}  // namespace dravik
