// The settings dialog 108: scan mode, gray depth, header and bit reversal.
#pragma once
#include "platform/gui/messages.h"

namespace dravik {

// The dialog procedure.
bool settings_dialog(plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam lparam);
// Runs dialog 108 modally, owned by the main window.
void run_settings_dialog();

// The dialog while it is open, null otherwise.
plat::Window* open_settings_dialog();

}  // namespace dravik
