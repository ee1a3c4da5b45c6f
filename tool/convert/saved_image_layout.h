// How a saved device image begins, the same for the binary file and the C
// array: the header as stored, the bytes written in front of the data, and
// whether the data goes out bit-mirrored.
#pragma once
#include <cstdint>
#include <vector>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/image_headers.h"

namespace dravik {

struct SavedImageLayout {
  DATAHEAD head;                 // scan mode carries the reversal mark (0x80) for mirrored data
  std::vector<uint8_t> leading;  // Nucleus header, the DATAHEAD when asked for, or nothing
  uint32_t data_size = 0;        // bytes of image data after the leading bytes
  bool mirrored = false;         // 1-bit data with reversed bit order
};

SavedImageLayout saved_image_layout(const DeviceImage& image, const ConversionSettings& s);

}  // namespace dravik
