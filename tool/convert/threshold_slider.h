// The arithmetic of the threshold slider: where its thumbs sit and what
// threshold a thumb position stands for. Drawing and dragging live in the window.
#pragma once
#include <array>
#include <cstdint>

#include "tool/convert/conversion_settings.h"

namespace dravik {

inline constexpr int kSliderLeft = 262;    // smallest left edge of a thumb
inline constexpr int kSliderRight = 560;   // largest left edge of a thumb
inline constexpr int kThumbWidth = 9;
inline constexpr int kThumbTop = 7;
inline constexpr int kThumbHeight = 24;

// Tk = (pk - 262) * 765 / (560 - 262), rounded down.
int32_t threshold_from_position(int position);

// Left edges of n evenly spread thumbs (n = 0 .. 15): pk = 262 + k * ((560 - 262 + 9) / (n + 1)).
std::array<int, kThresholdCount> thumb_positions(int count);

// Sets T1 .. Tn from the evenly spread thumb positions; the others are left alone.
void spread_thresholds(ConversionSettings& settings, int count);

}  // namespace dravik
