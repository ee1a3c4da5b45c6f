// The binary image file (.bpp): device data with a DATAHEAD, a Nucleus header,
// or none (the DATAHEAD then goes into the side file "<path>.des").
#pragma once
#include <optional>
#include <string>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_data_picture.h"
#include "tool/convert/device_image.h"
#include "tool/convert/save_result.h"

namespace dravik {

// Writes the image in the form the settings choose. Asks before replacing a file.
SaveResult save_bpp_file(const std::string& path, const DeviceImage& image, const ConversionSettings& settings);

// Reads a binary image file: its picture, data and header mark; nothing when not recognised.
std::optional<DeviceDataPicture> load_bpp_file(const std::string& path);

// The header side file of a data file.
inline std::string side_file_path(const std::string& path) { return path + ".des"; }

}  // namespace dravik
