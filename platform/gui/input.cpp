/*
 * Turns Qt key, button and modifier values into the virtual-key, MK_* and MOD_* codes that
 * messages carry, and a key event's text into GBK bytes. It also keeps the per-window mouse button
 * latches. note_button_message feeds each dispatched button message into the window's latch under
 * its buttons mutex. poll_mouse_button takes one change per poll, and while more changes wait it
 * posts WM_NULL so that a loop that polls on an empty queue polls again.
 */
#include "platform/gui/input.h"

#include <mutex>

#include <Qt>

#include "platform/base/gbk.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window_impl.h"
#include "platform/thread/stop_guard.h"

namespace plat {

// Letters and digits map by their offset in Qt's contiguous ranges, e.g. Qt::Key_C gives 'A' + 2 =
// 'C'; F1 to F24 map the same way from VK_F1.
unsigned virtual_key_of(int qt_key) {
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return VK_F1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

// Only left, right and middle buttons and Shift and Control count; Alt has no MK_* flag here and
// is dropped.
unsigned mouse_flags_of(unsigned qt_buttons, unsigned qt_modifiers) {
  unsigned flags = 0;
  if (qt_buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (qt_buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (qt_buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (qt_modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (qt_modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

unsigned modifiers_of(unsigned qt_modifiers) {
  unsigned mods = 0;
  if (qt_modifiers & Qt::ShiftModifier) mods |= MOD_SHIFT;
  if (qt_modifiers & Qt::ControlModifier) mods |= MOD_CONTROL;
  if (qt_modifiers & Qt::AltModifier) mods |= MOD_ALT;
  return mods;
}

// These keys give fixed bytes whatever text Qt reports with them; any other key gives its UTF-8
// text converted to GBK, or nothing when it has no text (a bare Shift).
std::string typed_bytes(int qt_key, const std::string& utf8_text) {
  switch (qt_key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return "\r";
    case Qt::Key_Escape: return "\x1b";
    case Qt::Key_Backspace: return "\b";
    case Qt::Key_Tab: return "\t";
    default: break;
  }
  if (utf8_text.empty()) return {};
  return kit::utf8_to_gbk(utf8_text);
}

// A burst of changes beyond this many is a stuck or flooding source: the
// oldest are dropped in pairs, so that the latch keeps its down/up order.
constexpr size_t kMaxLatchedChanges = 64;

// Because equal states are skipped, the queue always alternates down and up. Trimming happens one
// push at a time: at 65 entries two are dropped, leaving 63 that start with the same kind of
// change as before.
void ButtonLatch::push(bool down) {
  if (down == last_) return;  // a second press without a release changes nothing
  last_ = down;
  changes_.push_back(down);
  while (changes_.size() > kMaxLatchedChanges) {
    changes_.pop_front();
    changes_.pop_front();
  }
}

// With nothing waiting, down_ is not changed, so the last reported state repeats.
bool ButtonLatch::poll() {
  if (!changes_.empty()) {
    down_ = changes_.front();
    changes_.pop_front();
  }
  return down_;
}

void note_button_message(Window* window, unsigned message) {
  int index = -1;
  bool down = false;
  switch (message) {
    case WM_LBUTTONDOWN: index = 0; down = true; break;
    case WM_LBUTTONUP: index = 0; break;
    case WM_RBUTTONDOWN: index = 1; down = true; break;
    case WM_RBUTTONUP: index = 1; break;
    case WM_MBUTTONDOWN: index = 2; down = true; break;
    case WM_MBUTTONUP: index = 2; break;
    default: return;
  }
  // Latches are changed under the window's buttons mutex because poll_mouse_button may read them
  // from any thread.
  StopGuard guard;
  std::lock_guard lock(window->buttons_mutex);
  if (down) window->buttons[index].press(); else window->buttons[index].release();
}

bool poll_mouse_button(Window* window, MouseButton button) {
  StopGuard guard;
  bool down = false, more = false;
  {
    // The registry lock stays held while the latch is read, so the window checked here is still
    // registered when its mutex is taken.
    std::lock_guard registry(window_registry_mutex());
    if (!is_window_with_registry_lock(window)) return false;
    std::lock_guard lock(window->buttons_mutex);
    ButtonLatch& latch = window->buttons[static_cast<int>(button)];
    down = latch.poll();
    more = latch.pending();
  }
  // post_message takes the registry lock itself, so it runs only after the block above has
  // released both locks.
  if (more) post_message(window, WM_NULL, 0, 0);
  return down;
}

}  // namespace plat
