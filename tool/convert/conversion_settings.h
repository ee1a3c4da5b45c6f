// The settings that choose the output format of a conversion.
#pragma once
#include <array>
#include <cstdint>

#include "tool/convert/scan_modes.h"

namespace dravik {

// The entries of the settings dialog's depth list, in the order of their values
// (the scan modes' entries are in their table).
inline constexpr const char* kGrayDepthTexts[4] = {"2灰", "4灰", "16灰", "256色 RGB(3,3,2)"};
inline constexpr uint8_t kGrayDepths[4] = {1, 2, 4, 8};

inline constexpr int kThresholdCount = 15;
inline constexpr int kThresholdScale = 765;  // the largest R + G + B

struct ConversionSettings {
  ScanMode scanMode = ScanHorizontal;
  uint8_t grayBits = 1;       // 1, 2, 4 or 8
  bool writeHeader = true;    // forced on while scanMode is 4
  bool reverseBits = false;   // mirror data bytes; acts only at 1 bit
  std::array<int32_t, kThresholdCount> thresholds{};  // T1 .. T15 on the R+G+B scale
};

// The settings a fresh start has: mode 0, 1 bit, header on, T1 = 392.
ConversionSettings default_settings();

// Gray levels a depth gives, and how many thresholds it uses (0 at 8 bits).
int gray_levels(int grayBits);
int thresholds_in_use(int grayBits);

// Index 0..3 of a depth in the depth list, -1 when the depth is not 1, 2, 4 or 8.
int gray_depth_index(int grayBits);

}  // namespace dravik
