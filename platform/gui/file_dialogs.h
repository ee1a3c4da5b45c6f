// File open and save dialogs and the folder chooser.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/messages.h"

namespace plat {

struct FileFilter {
  std::string text;     // shown, e.g. "C Files(*.c)"
  std::string pattern;  // e.g. "*.c" or "*.bmp;*.jpg"
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
  Window* owner = nullptr;
  FileDialogMode mode = FileDialogMode::Open;
  std::string title;
  std::vector<FileFilter> filters;
  std::string initial_folder;     // "" = the current folder
  // Without dot; appended to a name typed without one (an open dialog keeps a
  // name that exists as typed).
  std::string default_extension;
};

// Runs the dialog modally. Returns the chosen file's full path, or nullopt
// when the user cancelled. An open dialog accepts only existing files.
std::optional<std::string> file_dialog(const FileDialogRequest& request);

// Folder chooser; the chosen folder's full path, or nullopt.
std::optional<std::string> choose_folder(Window* owner, const std::string& title);

// What the dialogs make of the name a user typed: relative names are taken
// from the initial folder, and the default extension is appended when the
// file part has no extension (in an open dialog only when the name does not
// exist as typed). "All Files(*.*)" lists every file, names without a dot too.
// The dialogs decide types and icons by name and never read the files they list.
std::string complete_file_name(const FileDialogRequest& request, const std::string& typed);

}  // namespace plat
