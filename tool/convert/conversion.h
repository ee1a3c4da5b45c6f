// Converting the input picture into the device image, and drawing device data back.
#pragma once
#include <cstdint>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/picture.h"

namespace dravik {

// Converts g_input_picture into g_device_image with g_settings and marks the
// output for refresh. Does nothing without an input picture.
void convert_picture();

// The same conversion with explicit inputs, for callers that hold their own buffers.
// out must have room for 640,000 bytes; the picture must be at most 800 x 800.
void convert_pixels(const Picture& picture, const ConversionSettings& settings, uint8_t* out);

// Draws W x H device data onto the target with its top-left corner at (x0, y0),
// in the colours of the depth. Reads exactly device_data_size bytes of data.
void decode_device_image(PixelTarget& target, int x0, int y0, int width, int height,
                         const uint8_t* data, uint8_t scanMode, uint8_t grayBits);

}  // namespace dravik
