// The bitmap buttons of the client area: images from the button sheet, a press
// that follows the cursor off and back on, and a click reported at release.
#pragma once
#include <vector>

#include "platform/gui/geometry.h"

namespace dravik {

inline constexpr int kMaxToolButtons = 30;
inline constexpr const char* kButtonSheetName = "IDB_BUTTON";
inline constexpr int kButtonSheetWidth = 257;
inline constexpr int kButtonSheetHeight = 70;

struct ToolButton {
  int id = 0;
  bool pressed = false;
  plat::Point normal_image;   // top-left corners in the button sheet
  plat::Point pressed_image;
  plat::Rect rect;            // on the back buffer; also the hit rectangle
};

// What the left button did between two idle steps.
enum class MouseCase { Up, PressedNow, Held, ReleasedNow };

struct ToolButtonState {
  std::vector<ToolButton> buttons;
  int active = -1;              // index of the button being pressed, -1 for none
  bool was_down = false;        // left button at the previous idle step
  MouseCase mouse = MouseCase::Up;  // derived by the last poll_buttons
};
extern ToolButtonState g_tool_buttons;

// The seven buttons of the main window, in their order.
void create_main_tool_buttons();
// Adds a button; loads the sheet with the first one. False when it cannot.
bool create_tool_button(int id, plat::Rect rect, plat::Point normal_image, plat::Point pressed_image);
void draw_tool_button(const ToolButton& button);
void release_tool_buttons();

// Whether a point lies in a rectangle, its right and bottom edges included.
bool holds_point(plat::Rect rect, plat::Point point);

// The buttons' part of the idle step: the id of a clicked button, or -1.
int poll_buttons();

}  // namespace dravik
