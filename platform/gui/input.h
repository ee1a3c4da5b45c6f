// How Qt input becomes messages: the translation rules, exposed so that they
// can be checked one by one.
#pragma once
#include <deque>
#include <string>

#include "platform/gui/messages.h"

namespace plat {

// Virtual-key code of a Qt key (Qt::Key value); 0 when it has none.
unsigned virtual_key_of(int qt_key);
// MK_* flags of Qt mouse buttons and keyboard modifiers (Qt flag values).
unsigned mouse_flags_of(unsigned qt_buttons, unsigned qt_modifiers);
// MOD_* of Qt keyboard modifiers.
unsigned modifiers_of(unsigned qt_modifiers);
// The GBK bytes a key event's text types; Enter gives "\r", Escape "\x1b".
std::string typed_bytes(int qt_key, const std::string& utf8_text);

// A mouse button as a program that polls it between message batches sees it.
// Every press and release is kept until a poll takes it, one per poll, so a
// press and release that arrive together (a tap, a scripted or X click) still
// show as down on one poll and up on the next: each click counts once.
class ButtonLatch {
 public:
  void press() { push(true); }
  void release() { push(false); }
  // The state for this poll: the oldest change not yet taken, or the state
  // when none waits.
  bool poll();
  // Whether changes wait for later polls.
  bool pending() const { return !changes_.empty(); }

 private:
  void push(bool down);
  std::deque<bool> changes_;
  bool down_ = false;   // the state the last poll reported
  bool last_ = false;   // the state after every change so far
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The window's button for a poll, from the button messages dispatched to it
// so far (posted ones included, so scripted clicks count as real ones). When
// changes still wait after this poll the window gets a WM_NULL, so that a loop
// that polls when its queue runs empty polls again. Any thread; false for a
// window that is gone.
bool poll_mouse_button(Window* window, MouseButton button);

}  // namespace plat
