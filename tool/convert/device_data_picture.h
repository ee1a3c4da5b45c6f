// Turning device data read from a file back into the input picture.
#pragma once
#include <cstdint>

#include "tool/convert/image_headers.h"

namespace dravik {

// Takes the data of an accepted file: the settings' reverseBits becomes the header's
// mark, the data (mirrored back when marked) goes into the device image buffer, and
// a new input picture of the header's size is decoded from it in the header's scan
// mode and depth. `data` holds device_data_size bytes. False for a 0-sized header.
bool adopt_device_data(const DATAHEAD& head, const uint8_t* data);

}  // namespace dravik
