#include "platform/gui/input.h"

#include <Qt>

#include "platform/base/gbk.h"

namespace plat {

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

}  // namespace plat
