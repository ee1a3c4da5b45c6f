// The one file dialog of the tool: the kind chooses open or save, the title and
// the filters. It remembers the folder of the file chosen last and puts the
// process's current folder back after every dialog.
#pragma once
#include <string>

#include "platform/gui/file_dialogs.h"

namespace dravik {

// Positive kinds save, zero and negative kinds open.
using FileDialogKind = int;
inline constexpr FileDialogKind kDialogPicture = 0;      // open a picture
inline constexpr FileDialogKind kDialogCFile = 1;        // save a C file
inline constexpr FileDialogKind kDialogBppFile = 2;      // save a binary image file
inline constexpr FileDialogKind kDialogFafSave = 3;      // save a ROM description
inline constexpr FileDialogKind kDialogAnyFile = -1;     // open any file
inline constexpr FileDialogKind kDialogFafOpen = -3;     // open a ROM description

// The request a kind makes (owner and initial folder left empty).
plat::FileDialogRequest file_dialog_request(FileDialogKind kind);

// Asks for a file. True with the full path in `path`; false with `path` empty.
bool file_dialog(plat::Window* owner, std::string& path, FileDialogKind kind);

// The folder the next dialog opens in ("" before the first dialog).
const std::string& file_dialog_last_folder();

// "无法分配足够的内存！" owned by the main window.
void out_of_memory_message();

}  // namespace dravik
