/*
 * Carries out the Interaction requests by handing each to the platform layer, with main_window()
 * as the owner of every message box and the folder chooser; the editor is started without it.
 */
#include "tool/shell/window_interaction.h"

#include "platform/gui/file_dialogs.h"
#include "platform/gui/message_box.h"
#include "platform/gui/shell.h"
#include "tool/shell/main_window.h"

namespace dravik {
namespace {

// The icon bits are OR'd with the button set; None adds no bits, so the box shows no icon.
unsigned icon_flags(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return plat::MB_ICONINFORMATION;
    case MessageIcon::Exclamation: return plat::MB_ICONEXCLAMATION;
    case MessageIcon::Question: return plat::MB_ICONQUESTION;
    case MessageIcon::None: break;
  }
  return 0;
}

}  // namespace

void WindowInteraction::show_message(const std::string& text, const std::string& caption,
                                     MessageIcon icon) {
  plat::message_box(main_window(), text, caption, plat::MB_OK | icon_flags(icon));
}

bool WindowInteraction::ask_ok_cancel(const std::string& text, const std::string& caption,
                                      MessageIcon icon) {
  // Only an OK answer gives true; any other result, such as Cancel, gives false.
  return plat::message_box(main_window(), text, caption, plat::MB_OKCANCEL | icon_flags(icon)) ==
         plat::IDOK;
}

std::optional<std::string> WindowInteraction::choose_folder(const std::string& title) {
  return plat::choose_folder(main_window(), title);
}

void WindowInteraction::start_editor(const std::string& path) { plat::start_editor(path); }

}  // namespace dravik
