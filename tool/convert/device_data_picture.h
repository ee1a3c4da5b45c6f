// Turning device data read from a file back into a picture.
#pragma once
#include <cstdint>
#include <optional>

#include "tool/convert/device_image.h"
#include "tool/convert/image_headers.h"
#include "tool/convert/picture.h"

namespace dravik {

// What a binary image file or a C image array holds, as its header says.
struct DeviceDataPicture {
  Picture picture;           // the data drawn in the header's scan mode and depth
  DeviceImage image;         // the data as held in memory: mirrored back when marked
  bool reverseBits = false;  // the header's mark: the file holds mirrored bytes
};

// Takes the data of an accepted file; `data` holds device_data_size bytes.
// Nothing for a 0-sized header or data larger than the device image.
std::optional<DeviceDataPicture> device_data_picture(const DATAHEAD& head, const uint8_t* data);

}  // namespace dravik
