/*
 * Derives gray-depth facts for the settings: defaults with spread thresholds, level and threshold
 * counts, and a depth's list index.
 */
#include "tool/convert/conversion_settings.h"

#include "tool/convert/threshold_slider.h"

namespace dravik {

ConversionSettings default_settings() {
  ConversionSettings s;
  spread_thresholds(s, thresholds_in_use(s.grayBits));
  return s;
}

int gray_levels(int grayBits) { return grayBits == 8 ? 256 : 1 << grayBits; }

// n levels need n - 1 cut points between them, such as 1 at 1 bit and 15 at 4 bits.
int thresholds_in_use(int grayBits) { return grayBits == 8 ? 0 : gray_levels(grayBits) - 1; }

int gray_depth_index(int grayBits) {
  for (int i = 0; i < 4; ++i)
    if (kGrayDepths[i] == grayBits) return i;
  return -1;
}

}  // namespace dravik
