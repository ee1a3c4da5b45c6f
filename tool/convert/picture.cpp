/*
 * Holds the shared input picture, initially none, and an output flag, initially clear.
 */
#include "tool/convert/picture.h"

namespace dravik {

std::optional<Picture> g_input_picture;
bool g_output_dirty = false;

}  // namespace dravik
