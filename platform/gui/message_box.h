// Modal message boxes. While one is open the thread's other windows keep
// getting their messages.
#pragma once
#include <string>

#include "platform/gui/messages.h"

namespace plat {

inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_ICONSTOP = 0x10;        // also called "hand"
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Shows `text` with `caption` (UTF-8), owned by `owner` (may be null).
// Returns IDOK or IDCANCEL (closing the box counts as IDCANCEL for OK/Cancel
// and as IDOK for a box with only OK).
int message_box(Window* owner, const std::string& text, const std::string& caption, unsigned flags);

// Without a display (the offscreen platform) nobody can see a box: one that
// no responder answers says its caption and text on stderr and takes its
// default button at once. While a ScopedRealMessageBoxes lives, boxes are
// shown and wait instead, for code of the process that presses their buttons
// (tests of the real box).
class ScopedRealMessageBoxes {
 public:
  ScopedRealMessageBoxes();
  ~ScopedRealMessageBoxes();
  ScopedRealMessageBoxes(const ScopedRealMessageBoxes&) = delete;
  ScopedRealMessageBoxes& operator=(const ScopedRealMessageBoxes&) = delete;
};

}  // namespace plat
