// Converting a picture into its device image, and drawing device data back.
#pragma once
#include <array>
#include <cstdint>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"

namespace dravik {

// Packs a picture's rows into device data as they come, in any order; the
// command line converts a JPEG this way while it decodes, without holding the
// whole picture. The result is what convert() gives for the same picture.
class RowPacker {
 public:
  // out has room for the picture's device data and is zero where it goes; width
  // and height are at most 800.
  RowPacker(const ConversionSettings& settings, int width, int height, uint8_t* out);
  // Row y of the picture: width R G B triples.
  void pack_row(int y, const uint8_t* rgb);

 private:
  const ConversionSettings& settings_;
  int width_;
  uint8_t* out_;
  ScanMode layout_;                                          // the byte order of the mode
  std::array<uint8_t, kThresholdScale + 1> value_of_sum_{};  // gray value by R + G + B
  LayoutTables tables_;                                     // unused row by row
};

// The device image of a picture in the settings' layout; one of size 0 when the
// picture has no pixels or is larger than 800 x 800.
DeviceImage convert(const Picture& picture, const ConversionSettings& settings);

// True when the picture has its pixels and is at most 800 x 800.
bool convertible(const Picture& picture);

// The same conversion into a buffer the caller holds.
// out must have room for 640,000 bytes; the picture must be at most 800 x 800.
void convert_pixels(const Picture& picture, const ConversionSettings& settings, uint8_t* out);

// Draws W x H device data onto the target with its top-left corner at (x0, y0),
// in the colours of the depth. Reads exactly device_data_size bytes of data.
void decode_device_image(PixelTarget& target, int x0, int y0, int width, int height,
                         const uint8_t* data, uint8_t scanMode, uint8_t grayBits);

}  // namespace dravik
