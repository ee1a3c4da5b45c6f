/*
 * Keeps the client area's bitmap buttons in one global list and runs a small state machine over
 * the left mouse button once per idle step. create_tool_button loads the button sheet with the
 * first button, appends the button and draws it; draw_tool_button copies its normal or pressed
 * image onto the back buffer and flags a present. poll_buttons compares the button state with the
 * previous step, follows one active button from press to release, and reports a click only when
 * the release lands inside the button the press began on.
 */
#include "tool/shell/tool_buttons.h"

#include "platform/gui/input.h"
#include "platform/gui/resources.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"

namespace dravik {

ToolButtonState g_tool_buttons;

void create_main_tool_buttons() {
  struct Spec {
    int id, x, y, w, h, nx, ny, px, py;
  };
  // Each entry is id, back-buffer rectangle, normal image corner, pressed image corner; the first
  // six are 38 by 35 with the pressed image 35 rows below the normal one, the seventh is 29 by 17
  // with it 18 rows below.
  static constexpr Spec kButtons[] = {
      {1, 2, 4, 38, 35, 0, 0, 0, 35},         {2, 40, 4, 38, 35, 38, 0, 38, 35},
      {3, 78, 4, 38, 35, 76, 0, 76, 35},      {4, 116, 4, 38, 35, 114, 0, 114, 35},
      {5, 162, 4, 38, 35, 152, 0, 152, 35},   {6, 200, 4, 38, 35, 190, 0, 190, 35},
      {7, 276, 199, 29, 17, 228, 0, 228, 18},
  };
  for (const Spec& s : kButtons)
    create_tool_button(s.id, plat::Rect::of(s.x, s.y, s.w, s.h), {s.nx, s.ny}, {s.px, s.py});
}

bool create_tool_button(int id, plat::Rect rect, plat::Point normal_image, plat::Point pressed_image) {
  if (!g_display.button_sheet) {
    g_display.button_sheet = plat::load_bitmap_surface(kButtonSheetName);
    if (!g_display.button_sheet) return false;
  }
  // A full list refuses the button, but the sheet loaded above stays loaded.
  if (static_cast<int>(g_tool_buttons.buttons.size()) >= kMaxToolButtons) return false;
  ToolButton button{id, false, normal_image, pressed_image, rect};
  g_tool_buttons.buttons.push_back(button);
  draw_tool_button(button);
  return true;
}

void draw_tool_button(const ToolButton& button) {
  if (!g_display.button_sheet || !g_display.back_buffer) return;
  const plat::Point image = button.pressed ? button.pressed_image : button.normal_image;
  plat::blit(*g_display.back_buffer, button.rect, *g_display.button_sheet,
             plat::Rect::of(image.x, image.y, button.rect.width(), button.rect.height()));
  g_display.present_needed = true;
}

void release_tool_buttons() { g_tool_buttons = ToolButtonState{}; }

bool holds_point(plat::Rect rect, plat::Point p) {
  return p.x >= rect.left && p.x <= rect.right && p.y >= rect.top && p.y <= rect.bottom;
}

int poll_buttons() {
  ToolButtonState& s = g_tool_buttons;
  if (s.buttons.empty() || !g_display.button_sheet) return -1;
  // Latched by the layer: a press and release handled in one batch still
  // give one step with the button down and one with it up.
  const bool down = main_window() && plat::poll_mouse_button(main_window(), plat::MouseButton::Left);
  const plat::Point cursor = g_shell.pointer;
  // For example down true with was_down false is PressedNow; down false with was_down true is
  // ReleasedNow.
  if (down && !s.was_down)
    s.mouse = MouseCase::PressedNow;
  else if (!down && s.was_down)
    s.mouse = MouseCase::ReleasedNow;
  else
    s.mouse = down ? MouseCase::Held : MouseCase::Up;
  s.was_down = down;

  int result = -1;
  switch (s.mouse) {
    case MouseCase::PressedNow:
      // A press outside every button leaves active at -1, so the Held and ReleasedNow steps that
      // follow do nothing; on overlap the earliest button in the list wins.
      s.active = -1;
      for (size_t i = 0; i < s.buttons.size(); ++i) {
        if (holds_point(s.buttons[i].rect, cursor)) {
          s.active = static_cast<int>(i);
          s.buttons[i].pressed = true;
          draw_tool_button(s.buttons[i]);
          break;
        }
      }
      break;
    case MouseCase::Held:
      if (s.active >= 0) {
        ToolButton& b = s.buttons[s.active];
        const bool inside = holds_point(b.rect, cursor);
        // Redrawn only when the look changes, so dragging off shows the normal image and dragging
        // back shows the pressed one again.
        if (inside != b.pressed) {
          b.pressed = inside;
          draw_tool_button(b);
        }
      }
      break;
    case MouseCase::ReleasedNow:
      if (s.active >= 0) {
        ToolButton& b = s.buttons[s.active];
        b.pressed = false;
        draw_tool_button(b);
        // A release outside the button still unpresses it but reports -1.
        if (holds_point(b.rect, cursor)) result = b.id;
        s.active = -1;
      }
      break;
    case MouseCase::Up:
      break;
  }
  return result;
}

}  // namespace dravik
