/*
 * Converts a picture to device bytes with the tool's own conversion, so tests can compare the
 * result byte for byte.
 */
#include "test_support.h"

#include "tool/convert/conversion.h"

namespace dravik::test {

std::vector<uint8_t> convert_to_bytes(const Picture& picture, const ConversionSettings& settings) {
  std::vector<uint8_t> out(kDeviceImageBytes);
  convert_pixels(picture, settings, out.data());
  uint32_t size = device_data_size(settings.scanMode, settings.grayBits, picture.width, picture.height);
  // The buffer is sized for the largest image; resizing keeps only the bytes that belong to this
  // picture's size and scan mode.
  out.resize(size);
  return out;
}

}  // namespace dravik::test
