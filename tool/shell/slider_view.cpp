/*
 * Draws and drives the threshold slider's thumbs in the back buffer. set_thumb_count erases the
 * old thumbs, places the new ones and spreads the thresholds. poll_slider, called from the idle
 * step, reads the mouse phase from g_tool_buttons and g_shell.pointer to pick up, drag and drop a
 * thumb. Thumbs are blitted from button_sheet. Each draw sets present_needed, and poll_slider
 * presents once at its end.
 */
#include "tool/shell/slider_view.h"

#include "platform/gui/surface.h"
#include "tool/convert/threshold_slider.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"
#include "tool/shell/tool_buttons.h"

namespace dravik {

ThresholdSlider g_slider;

namespace {

void draw_thumb(int index, int image_x) {
  if (!g_display.button_sheet || !g_display.back_buffer) return;
  plat::blit(*g_display.back_buffer,
             plat::Rect::of(g_slider.positions[index], kThumbTop, kThumbWidth, kThumbHeight),
             *g_display.button_sheet,
             plat::Rect::of(image_x, kSliderImageY, kThumbWidth, kThumbHeight));
  g_display.present_needed = true;
}

bool thumb_holds(int index, plat::Point p) {
  // The bounds are inclusive, so the hit area is one pixel wider and taller than the drawn thumb.
  const int left = g_slider.positions[index];
  return p.x >= left && p.x <= left + kThumbWidth && p.y >= kThumbTop &&
         p.y <= kThumbTop + kThumbHeight;
}

}  // namespace

void set_thumb_count(int count) {
  if (count < 0) count = 0;
  if (count > kThresholdCount) count = kThresholdCount;
  // Old thumbs are covered with the bare-track image while their positions are still known.
  for (int k = 0; k < g_slider.count; ++k) draw_thumb(k, kBareTrackImageX);
  g_slider.count = count;
  g_slider.active = -1;
  g_slider.positions = thumb_positions(count);
  // Thresholds are re-spread to the new count, so earlier drags are lost.
  spread_thresholds(g_settings, count);
  for (int k = 0; k < count; ++k) draw_thumb(k, kThumbImageX);
}

void draw_thumbs() {
  for (int k = 0; k < g_slider.count; ++k) draw_thumb(k, kThumbImageX);
}

void poll_slider() {
  ThresholdSlider& s = g_slider;
  const plat::Point cursor = g_shell.pointer;
  switch (g_tool_buttons.mouse) {
    case MouseCase::PressedNow:
      s.active = -1;
      for (int k = 0; k < s.count; ++k) {
        if (thumb_holds(k, cursor)) {
          s.active = k;
          // The grab offset keeps the thumb's edge at the same distance from the cursor while
          // dragging.
          s.grab_offset = cursor.x - s.positions[k];
          s.last_x = cursor.x;
          break;
        }
      }
      break;
    case MouseCase::Held:
      if (s.active >= 0 && cursor.x != s.last_x) {
        const int k = s.active;
        s.last_x = cursor.x;
        // A thumb stays between its neighbours' edges. With neighbours at 300 and 340 and a thumb
        // width of 10, it can move within 310..330.
        const int low = k == 0 ? kSliderLeft : s.positions[k - 1] + kThumbWidth;
        const int high = k == s.count - 1 ? kSliderRight : s.positions[k + 1] - kThumbWidth;
        int edge = cursor.x - s.grab_offset;
        if (edge < low) edge = low;
        if (edge > high) edge = high;
        if (edge != s.positions[k]) {
          draw_thumb(k, kBareTrackImageX);
          s.positions[k] = edge;
          draw_thumb(k, kThumbImageX);
        }
      }
      break;
    case MouseCase::ReleasedNow:
      if (s.active >= 0) {
        // The threshold changes only on release, followed by one conversion, not on every drag
        // step.
        g_settings.thresholds[s.active] = threshold_from_position(s.positions[s.active]);
        s.active = -1;
        send_command(kCmdConvert);
      }
      break;
    case MouseCase::Up:
      break;
  }
  if (g_display.present_needed) {
    g_display.present_needed = false;
    present();
  }
}

void release_slider() { g_slider = ThresholdSlider{}; }

}  // namespace dravik
