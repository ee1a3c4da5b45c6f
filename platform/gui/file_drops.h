// Files dropped on a window from a file manager. A window that accepts them
// gets WM_DROPFILES once per drop, through its queue like any input, and
// takes the dropped files' paths with take_dropped_files().
#pragma once
#include <string>
#include <vector>

#include "platform/gui/messages.h"

namespace plat {

inline constexpr unsigned WM_DROPFILES = 0x0233;

// Lets the window take drops of local files (and nothing else). UI thread.
void accept_dropped_files(Window* window, bool accept);

// The full paths of the earliest drop not yet taken, in the order dropped;
// empty when there is none. UI thread.
std::vector<std::string> take_dropped_files(Window* window);

}  // namespace plat
