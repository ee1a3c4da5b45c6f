// The About dialog 112 and its link button: an owner-drawn button that looks
// like an underlined link, shows the help page's name and opens the page with
// the desktop's handler.
#pragma once
#include <string>

#include "platform/gui/dialogs.h"

namespace dravik {

inline constexpr uint32_t kLinkBlue = 0x0000EE;  // 0x00RRGGBB
inline constexpr uint32_t kLinkRed = 0xEE0000;

// What the About dialog's link shows: the name of the kit's help page; and
// the address it opens: that page beside the program.
std::string about_link_caption();
std::string about_link_address();

bool about_dialog_proc(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam lparam);
void run_about_dialog();
plat::Window* open_about_dialog();

// Makes control_id of the dialog a link sized to its caption (plus one pixel for
// the underline); creates it at (x, y) when the dialog has no such control.
void setup_link_button(plat::Window* dialog, int control_id, const std::string& text, int x, int y);
// Paints the link for WM_DRAWITEM: red while pressed, blue otherwise, underlined.
void draw_link_button(const plat::DrawItemInfo& item, bool pressed);
// Opens the control's caption; the About link's caption opens the help page's
// address.
void open_link(plat::Window* dialog, int control_id);

}  // namespace dravik
