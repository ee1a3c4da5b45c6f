// Recording: what the user does in the simulator written down as a script
// (--record FILE) that replays the session with --script. The input hooks are
// called from input.cpp, where the window's messages arrive.
#pragma once
#include <string>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"

// The key that adds an expect-shot step (and a new reference picture) to the
// recording instead of reaching the program.
inline constexpr unsigned kTarvoShotKey = plat::VK_F1 + 11;  // F12

namespace tarvo::detail {

// Opens the recording; false with a message in `error` when it cannot be written.
bool BeginRecording(const std::string& path, std::string& error);
// Writes what is still pending and closes the recording.
void EndRecording();

// A queued message of the simulator window about to be handled. True when the
// recorder has taken it (the shot key) and the program must not see it.
bool RecordMessage(const plat::Message& message);
// A right click at a face point, after the popup menu: the command chosen (0 = none).
void RecordRightClick(plat::Point at, int command);
// WM_COMMAND at the window procedure (menu bar, accelerator or popup menu).
void RecordCommand(plat::WParam wparam);

}  // namespace tarvo::detail
