// How a source colour becomes a device value, and how a device value is shown.
#pragma once
#include <array>
#include <cstdint>

#include "tool/convert/conversion_settings.h"
#include "tool/convert/picture.h"

namespace dravik {

// The value of S = R + G + B at a gray depth (1, 2 or 4 bits) under the thresholds:
// L-1 when S <= T1; otherwise L-k for the first k >= 2 with S < Tk; otherwise 0.
uint8_t gray_value(int sum, int grayBits, const std::array<int32_t, kThresholdCount>& thresholds);

// RGB 3:3:2: the top three bits of red and green, the top two of blue.
inline uint8_t rgb332_value(Rgb c) {
  return static_cast<uint8_t>((c.r & 0xE0) | ((c.g >> 5) << 2) | (c.b >> 6));
}

// The colour a device value is shown in at its depth.
Rgb device_value_color(int grayBits, unsigned value);

}  // namespace dravik
