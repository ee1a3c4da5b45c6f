// The organizer's screens. Each runs on the device thread, waiting in
// Event_Pop, until an upper silk-screen button (80..89) or the home button (98)
// ends it; the code that ended it is returned.
#pragma once
#include <cstdint>

#include "devices/common/app_event.h"
#include "devices/organizer/button.h"
#include "devices/organizer/device_images.h"

// Result codes of the desktop cells: cell i gives 81 + i, as upper
// silk-screen button i + 1 does.
constexpr int16_t CODE_TEST_SCREEN = 81;
constexpr int16_t CODE_CALCULATOR = 88;

extern Button DesktopButtons[DESKTOP_CELLS];
extern const char* const DesktopCaptions[DESKTOP_CELLS];

// Builds the nine icon buttons of the 3 x 3 grid.
void Desktop_Build();
// Clears the screen and draws the nine icons released.
void Desktop_Draw();
// Handles one event on the desktop; returns a code to dispatch (81..89 for a
// tapped cell, 80..89 for an upper silk-screen button) or 0.
int16_t Desktop_HandleEvent(AppEvent* event);
// Runs the screens a code opens until one hands back a code that only
// repaints the desktop (it then pushes EV_REDRAW).
void Desktop_Dispatch(int16_t code);
// The desktop loop (the device main after the clock and handler set-up). Never
// returns; the simulator ends the thread inside Event_Pop.
void Desktop_Run();

// The input test screen with the calendar panel and a caret.
int16_t TestScreen();
