// Internal: the responders currently installed (UI thread only).
#pragma once
#include "platform/gui/responders.h"

namespace plat {

struct Responders {
  MessageBoxResponder message_box;
  FileDialogResponder file_dialog;
  FolderResponder folder;
  ShellResponder shell;
  PopupMenuResponder popup_menu;
  SoundObserver sound;
};

Responders& responders();

}  // namespace plat
