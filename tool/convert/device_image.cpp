#include "tool/convert/device_image.h"

namespace dravik {

DeviceImage g_device_image;

uint32_t device_data_size(uint8_t scanMode, uint8_t grayBits, uint32_t width, uint32_t height) {
  if (grayBits != 1 && grayBits != 2 && grayBits != 4 && grayBits != 8) return 0;
  const uint32_t per_byte = 8 / grayBits;
  switch (scanMode & 0x7F) {
    case 1:
    case 2:
      return width * ((height + per_byte - 1) / per_byte);
    default:
      return height * ((width + per_byte - 1) / per_byte);
  }
}

}  // namespace dravik
