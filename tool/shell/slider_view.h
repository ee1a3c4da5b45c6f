// The threshold slider in the client area: its thumbs, drawn from the button
// sheet over the groove, dragged with the mouse; a release sets the dragged
// thumb's threshold and converts again.
#pragma once
#include <array>

#include "tool/convert/conversion_settings.h"

namespace dravik {

inline constexpr int kThumbImageX = 233;      // thumb image in the button sheet
inline constexpr int kBareTrackImageX = 242;  // piece of bare track beside it
inline constexpr int kSliderImageY = 40;

struct ThresholdSlider {
  int count = 0;                                // 0 to 15 thumbs
  std::array<int, kThresholdCount> positions{};  // left edges, ascending
  int active = -1;                               // index of the dragged thumb, -1 for none
  int grab_offset = 0;
  int last_x = 0;
};
extern ThresholdSlider g_slider;

// Lays the slider out anew with n evenly spread thumbs and resets T1 .. Tn.
void set_thumb_count(int count);
// Draws every thumb (on paint).
void draw_thumbs();
// The slider's part of the idle step, after poll_buttons; presents when needed.
void poll_slider();
// Forgets the thumbs without drawing (at the end, and between runs in tests).
void release_slider();

}  // namespace dravik
