// How Qt input becomes messages: the translation rules, exposed so that they
// can be checked one by one.
#pragma once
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

}  // namespace plat
