/*
 * Keeps one record of installed responders and swaps its slots. Each set_* call exchanges one slot
 * for the new responder and returns the old one. ScopedResponders keeps those returned values and
 * puts them back in its destructor, so tests can override dialogs for a scope only.
 */
#include "platform/gui/responders.h"

#include <utility>

#include "platform/gui/responders_impl.h"

namespace plat {

// A function-local static, built on the first call; every caller gets the same record. Nothing
// here locks it, so callers keep to the UI thread.
Responders& responders() {
  static Responders installed;
  return installed;
}

MessageBoxResponder set_message_box_responder(MessageBoxResponder r) {
  // std::exchange stores `r` and returns the old slot's contents; passing {} empties the slot, and
  // the layer then shows real dialogs.
  return std::exchange(responders().message_box, std::move(r));
}
FileDialogResponder set_file_dialog_responder(FileDialogResponder r) {
  return std::exchange(responders().file_dialog, std::move(r));
}
FolderResponder set_folder_responder(FolderResponder r) {
  return std::exchange(responders().folder, std::move(r));
}
ShellResponder set_shell_responder(ShellResponder r) {
  return std::exchange(responders().shell, std::move(r));
}
PopupMenuResponder set_popup_menu_responder(PopupMenuResponder r) {
  return std::exchange(responders().popup_menu, std::move(r));
}
SoundObserver set_sound_observer(SoundObserver r) {
  return std::exchange(responders().sound, std::move(r));
}

// Only engaged optionals are restored, so a slot the scope never set stays as it is. A slot that
// was empty before is restored as {}.
ScopedResponders::~ScopedResponders() {
  if (message_box_) set_message_box_responder(std::move(*message_box_));
  if (file_dialog_) set_file_dialog_responder(std::move(*file_dialog_));
  if (folder_) set_folder_responder(std::move(*folder_));
  if (shell_) set_shell_responder(std::move(*shell_));
  if (popup_menu_) set_popup_menu_responder(std::move(*popup_menu_));
  if (sound_) set_sound_observer(std::move(*sound_));
}

// Each setter keeps the first previous responder, so nested calls restore
// what was there before the scope began.
void ScopedResponders::message_box(MessageBoxResponder r) {
  auto previous = set_message_box_responder(std::move(r));
  // On a second call the returned value is the scope's own earlier responder, so it is dropped
  // here.
  if (!message_box_) message_box_ = std::move(previous);
}
void ScopedResponders::file_dialog(FileDialogResponder r) {
  auto previous = set_file_dialog_responder(std::move(r));
  if (!file_dialog_) file_dialog_ = std::move(previous);
}
void ScopedResponders::folder(FolderResponder r) {
  auto previous = set_folder_responder(std::move(r));
  if (!folder_) folder_ = std::move(previous);
}
void ScopedResponders::shell(ShellResponder r) {
  auto previous = set_shell_responder(std::move(r));
  if (!shell_) shell_ = std::move(previous);
}
void ScopedResponders::popup_menu(PopupMenuResponder r) {
  auto previous = set_popup_menu_responder(std::move(r));
  if (!popup_menu_) popup_menu_ = std::move(previous);
}
void ScopedResponders::sound(SoundObserver r) {
  auto previous = set_sound_observer(std::move(r));
  if (!sound_) sound_ = std::move(previous);
}

}  // namespace plat
