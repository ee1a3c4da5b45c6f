/*
 * Asks the user for a file path through the platform file dialog, with a title, filters and
 * default extension chosen by the dialog kind; positive kinds save, the others open. The first
 * call records the process's current folder as the start folder. Every call opens in the folder of
 * the last chosen file and, afterwards, makes the start folder current again.
 * out_of_memory_message shows the tool's out-of-memory box over the main window.
 */
#include "tool/shell/file_dialog.h"

#include <filesystem>
#include <system_error>

#include "platform/gui/message_box.h"
#include "tool/interaction/messages.h"
#include "tool/shell/main_window.h"

namespace dravik {
namespace {

constexpr const char* kOpenTitle = "DRAVIK打开数据文件";
constexpr const char* kSaveTitle = "DRAVIK保存数据文件";

// started guards the one-time capture; start_folder stays empty when the current folder could not
// be read, and then nothing is restored.
struct FileDialogState {
  bool started = false;
  std::string last_folder;
  std::string start_folder;
};
FileDialogState g_file_dialog;

std::string current_folder() {
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  return error ? std::string() : folder;
}

}  // namespace

plat::FileDialogRequest file_dialog_request(FileDialogKind kind) {
  plat::FileDialogRequest request;
  // The mode comes from the kind's value alone: any kind above 0 saves.
  request.mode = kind > 0 ? plat::FileDialogMode::Save : plat::FileDialogMode::Open;
  request.title = kind > 0 ? kSaveTitle : kOpenTitle;
  // Each save kind appends the extension of its own filter to a bare name.
  request.default_extension = "bpp";
  switch (kind) {
    case kDialogPicture:
      request.filters = {{"Files(*.bmp *.jpg *.bpp *.c *.wbmp)", "*.bmp;*.jpg;*.bpp;*.c;*.wbmp"},
                         {"All Files(*.*)", "*.*"}};
      break;
    case kDialogCFile:
      request.filters = {{"C Files(*.c)", "*.c"}, {"All Files(*.*)", "*.*"}};
      request.default_extension = "c";
      break;
    case kDialogBppFile:
      request.filters = {{"BPP Files(*.bpp)", "*.bpp"}, {"All Files(*.*)", "*.*"}};
      break;
    case kDialogFafSave:
      request.filters = {{"ROM数据合成描述文件(*.faf)", "*.faf"}};
      request.default_extension = "faf";
      break;
    case kDialogAnyFile:
      request.filters = {{"二进制文件(*.*)", "*.*"}};
      break;
    case kDialogFafOpen:
      request.filters = {{"ROM数据合成描述文件(*.faf)", "*.faf"}};
      break;
    default:
      request.filters = {{"All Files(*.*)", "*.*"}};
      break;
  }
  return request;
}

bool file_dialog(plat::Window* owner, std::string& path, FileDialogKind kind) {
  if (!g_file_dialog.started) {
    g_file_dialog.started = true;
    g_file_dialog.start_folder = current_folder();
    g_file_dialog.last_folder = g_file_dialog.start_folder;
  }
  path.clear();
  plat::FileDialogRequest request = file_dialog_request(kind);
  request.owner = owner;
  request.initial_folder = g_file_dialog.last_folder;
  std::optional<std::string> chosen = plat::file_dialog(request);

  // The ROM builder and the description writers may have moved the current folder.
  if (!g_file_dialog.start_folder.empty()) {
    std::error_code error;
    std::filesystem::current_path(g_file_dialog.start_folder, error);
  }
  // A cancelled dialog and an empty answer both give false, with path left cleared.
  if (!chosen || chosen->empty()) return false;
  path = *chosen;
  // Only '/' is looked for: "/data/a.c" makes last_folder "/data/", trailing slash kept; a path
  // without '/' keeps the previous folder.
  const size_t cut = path.find_last_of('/');
  if (cut != std::string::npos) g_file_dialog.last_folder = path.substr(0, cut + 1);
  return true;
}

const std::string& file_dialog_last_folder() { return g_file_dialog.last_folder; }

void out_of_memory_message() {
  plat::message_box(main_window(), msg::kOutOfMemory, msg::kToolCaption,
                    plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

}  // namespace dravik
