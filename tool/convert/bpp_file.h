// The binary image file (.bpp): device data with a DATAHEAD, a Nucleus header,
// or none (the DATAHEAD then goes into the side file "<path>.des").
#pragma once
#include <string>

#include "tool/convert/save_result.h"

namespace dravik {

// Writes g_device_image in the form g_settings chooses. Asks before replacing a file.
SaveResult save_bpp_file(const std::string& path);

// Reads a binary image file into a new input picture; true when recognised.
bool load_bpp_file(const std::string& path);

// The header side file of a data file.
inline std::string side_file_path(const std::string& path) { return path + ".des"; }

}  // namespace dravik
