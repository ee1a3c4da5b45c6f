#include "tool/convert/device_data_picture.h"

#include <cstring>

#include "tool/convert/conversion.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"

namespace dravik {

bool adopt_device_data(const DATAHEAD& head, const uint8_t* data) {
  if (head.width == 0 || head.height == 0) return false;
  const uint32_t size = device_data_size(head.scanMode, head.grayBits, head.width, head.height);
  if (size > kDeviceImageBytes) return false;

  g_settings.reverseBits = head.reversed();
  std::memcpy(g_device_image.data.data(), data, size);
  if (head.reversed()) mirror_bits(g_device_image.data.data(), size);

  Picture picture(head.width, head.height);
  PixelTarget target = PixelTarget::of(picture);
  decode_device_image(target, 0, 0, head.width, head.height, g_device_image.data.data(),
                      head.mode(), head.grayBits);
  g_input_picture = std::move(picture);
  return true;
}

}  // namespace dravik
