// The organizer program on the simulator: the device description, the
// handlers through which the window thread queues events, and the device main.
#pragma once

#include "tarvo/include/tarvo.h"

// Popup menu 104 and its commands.
constexpr int ORGANIZER_POPUP_MENU = 104;
constexpr int ORGANIZER_CMD_EXIT = 40001;
constexpr int ORGANIZER_CMD_ABOUT = 40002;
constexpr int ORGANIZER_CMD_HELP = 40003;
constexpr int ORGANIZER_CMD_MINIMIZE = 40004;
constexpr int ORGANIZER_CMD_RESET = 40005;

constexpr int ORGANIZER_CLICK_SOUND = 105;
constexpr int ORGANIZER_ICON = 107;

// The device main, at start and after every system reset: App_Start, then the
// desktop loop. Never returns.
void App_Main();
// Loads the clock from the PC, starts timer 0 and installs the handlers.
void App_Start();

// Window thread: queues EV_KEY / EV_CHAR from the simulator's latches.
void OnKey();
// Window thread: queues one EV_PEN_RAW sample.
void OnPen();
// Message hook: the popup menu's commands (WM_COMMAND only).
plat::LResult OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam,
                            plat::LParam lparam);
