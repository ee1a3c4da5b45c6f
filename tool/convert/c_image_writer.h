// The C-source image file: one array "Image_<name>" with a comment banner.
#pragma once
#include <string>

#include "platform/base/local_time.h"
#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/save_result.h"

namespace dravik {

// The array name part of a path: the file name without its folder, minus its
// last two characters, copied literally ("logo.c" -> "logo", "pic.bpp" -> "pic.b").
std::string c_array_name_part(const std::string& path);

// The whole text in UTF-8 with LF line ends (the writer converts to GBK and CR LF).
std::string compose_c_text(const DeviceImage& image, const ConversionSettings& settings,
                           const std::string& array_name, const kit::LocalTime& time);

// Writes the image as C source in the form the settings choose and starts the
// text editor on it. Asks before replacing a file.
SaveResult save_c_file(const std::string& path, const DeviceImage& image, const ConversionSettings& settings);

}  // namespace dravik
