/*
 * Converts threshold-slider thumb positions to thresholds and spreads a given number of thumbs
 * evenly along the track.
 */
#include "tool/convert/threshold_slider.h"

namespace dravik {

int32_t threshold_from_position(int position) {
  return (position - kSliderLeft) * kThresholdScale / (kSliderRight - kSliderLeft);
}

std::array<int, kThresholdCount> thumb_positions(int count) {
  std::array<int, kThresholdCount> p{};
  if (count < 0) count = 0;
  if (count > kThresholdCount) count = kThresholdCount;
  // For example, 3 thumbs give a step of (560 − 262 + 9) / 4 = 76, so the thumbs sit at 338, 414
  // and 490.
  int step = (kSliderRight - kSliderLeft + kThumbWidth) / (count + 1);
  for (int k = 1; k <= count; ++k) p[k - 1] = kSliderLeft + k * step;
  return p;
}

void spread_thresholds(ConversionSettings& settings, int count) {
  auto p = thumb_positions(count);
  for (int k = 0; k < count && k < kThresholdCount; ++k)
    settings.thresholds[k] = threshold_from_position(p[k]);
}

}  // namespace dravik
