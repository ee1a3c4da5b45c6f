/*
 * Maps a channel sum to a gray level through thresholds, and maps a device value back to the
 * colour it is shown in.
 */
#include "tool/convert/pixel_values.h"

namespace dravik {

uint8_t gray_value(int sum, int grayBits, const std::array<int32_t, kThresholdCount>& thresholds) {
  const int levels = 1 << grayBits;
  // Sums at or below T1 give the largest value, which is shown darkest: at 2 bits that value is 3,
  // drawn black.
  if (sum <= thresholds[0]) return static_cast<uint8_t>(levels - 1);
  for (int k = 2; k <= levels - 1; ++k)
    if (sum < thresholds[k - 1]) return static_cast<uint8_t>(levels - k);
  return 0;
}

Rgb device_value_color(int grayBits, unsigned value) {
  switch (grayBits) {
    case 1:
      return (value & 1) ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    case 2: {
      const uint8_t g = static_cast<uint8_t>(255 - 85 * (value & 3));
      return {g, g, g};
    }
    case 4: {
      const uint8_t g = static_cast<uint8_t>(255 - 17 * (value & 15));
      return {g, g, g};
    }
    default:
      // Eight bits are read as 3:3:2, so 0xFF shows as 252, 252, 255.
      return {static_cast<uint8_t>(36 * ((value >> 5) & 7)), static_cast<uint8_t>(36 * ((value >> 2) & 7)),
              static_cast<uint8_t>(85 * (value & 3))};
  }
}

}  // namespace dravik
