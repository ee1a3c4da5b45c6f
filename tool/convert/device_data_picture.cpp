/*
 * Rebuilds a picture from raw device data. It copies the bytes into a fresh device image and
 * undoes bit mirroring when the header marks it. It then draws the bytes in the header's scan mode
 * and depth.
 */
#include "tool/convert/device_data_picture.h"

#include <cstring>

#include "tool/convert/conversion.h"

namespace dravik {

std::optional<DeviceDataPicture> device_data_picture(const DATAHEAD& head, const uint8_t* data) {
  if (head.width == 0 || head.height == 0) return std::nullopt;
  const uint32_t size = device_data_size(head.scanMode, head.grayBits, head.width, head.height);
  if (size > kDeviceImageBytes) return std::nullopt;

  std::optional<DeviceDataPicture> result(std::in_place);
  result->reverseBits = head.reversed();
  uint8_t* bytes = result->image.data.data();
  std::memcpy(bytes, data, size);
  // Mirroring is done on the copy, so the caller's data stays as it was read.
  if (head.reversed()) mirror_bits(bytes, size);

  result->picture = Picture(head.width, head.height);
  PixelTarget target = PixelTarget::of(result->picture);
  decode_device_image(target, 0, 0, head.width, head.height, bytes, head.mode(), head.grayBits);
  return result;
}

}  // namespace dravik
