// In-process answers for the dialogs the layer shows, so that programs can be
// tested without a display or a user. With a responder installed, the layer
// asks it instead of showing the dialog (the modal loop still runs for message
// boxes, so other windows keep getting messages meanwhile). Each setter
// returns the previous responder; pass {} to go back to real dialogs.
// Responders are called on the UI thread.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/file_dialogs.h"
#include "platform/gui/geometry.h"
#include "platform/gui/menus.h"
#include "platform/gui/messages.h"

namespace plat {

struct MessageBoxRequest {
  Window* owner = nullptr;
  std::string text;
  std::string caption;
  unsigned flags = 0;
};
// Returns IDOK or IDCANCEL to close the box, or nullopt to keep it open for
// now: the layer then dispatches messages and asks again (about every 5 ms).
using MessageBoxResponder = std::function<std::optional<int>(const MessageBoxRequest&)>;
MessageBoxResponder set_message_box_responder(MessageBoxResponder responder);

// Returns the name the user "typed" (completed by complete_file_name: made
// absolute and given the default extension), or nullopt for cancel.
using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogResponder set_file_dialog_responder(FileDialogResponder responder);

struct FolderRequest {
  Window* owner = nullptr;
  std::string title;
};
using FolderResponder = std::function<std::optional<std::string>(const FolderRequest&)>;
FolderResponder set_folder_responder(FolderResponder responder);

// What was handed to another program; the responder's result is the call's.
enum class ShellAction { Editor, Url, Help };
struct ShellRequest {
  ShellAction action = ShellAction::Editor;
  std::string target;  // path, address or help name
};
using ShellResponder = std::function<bool(const ShellRequest&)>;
ShellResponder set_shell_responder(ShellResponder responder);

// Popup menus: gets the items and the screen point; returns the command id
// chosen, 0 for none.
using PopupMenuResponder = std::function<int(const std::vector<MenuItem>&, Point)>;
PopupMenuResponder set_popup_menu_responder(PopupMenuResponder responder);

// Sounds started (resource id), for checks; called whether or not an audio
// device exists.
using SoundObserver = std::function<void(int sound_id)>;
SoundObserver set_sound_observer(SoundObserver observer);

// Installs responders for the lifetime of a scope and restores the previous
// ones at its end.
class ScopedResponders {
 public:
  ScopedResponders() = default;
  ~ScopedResponders();
  ScopedResponders(const ScopedResponders&) = delete;
  ScopedResponders& operator=(const ScopedResponders&) = delete;
  void message_box(MessageBoxResponder r);
  void file_dialog(FileDialogResponder r);
  void folder(FolderResponder r);
  void shell(ShellResponder r);
  void popup_menu(PopupMenuResponder r);
  void sound(SoundObserver r);

 private:
  std::optional<MessageBoxResponder> message_box_;
  std::optional<FileDialogResponder> file_dialog_;
  std::optional<FolderResponder> folder_;
  std::optional<ShellResponder> shell_;
  std::optional<PopupMenuResponder> popup_menu_;
  std::optional<SoundObserver> sound_;
};

}  // namespace plat
