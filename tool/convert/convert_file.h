// Opening a picture file and converting it in one go, for the command line.
#pragma once
#include <optional>
#include <string>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"

namespace dravik {

// What read_picture_file and then convert give, with the same messages; no image
// when read_picture_file gives no picture. A JPEG's rows are converted as they
// are decoded, so no picture of the full size is held: for an 800 x 800 file that
// is 1.9 MB of memory that would be written once and read once.
std::optional<DeviceImage> read_converted_picture(const std::string& path, const ConversionSettings& settings);

}  // namespace dravik
