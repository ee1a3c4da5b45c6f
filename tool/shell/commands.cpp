// The commands of the menu bar, the accelerators and the tool buttons.
#include "platform/base/files.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/shell.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/c_image_writer.h"
#include "tool/convert/conversion.h"
#include "tool/convert/picture.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"
#include "tool/rom/binary_to_c.h"
#include "tool/rom/faf_generators.h"
#include "tool/rom/rom_builder.h"
#include "tool/rom/rom_messages.h"
#include "tool/shell/about_dialog.h"
#include "tool/shell/file_dialog.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/settings_dialog.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace dravik {
namespace {

// The same text as msg::kChooseSourceFolder, shown by the folder chooser for a folder description.
constexpr const char* kFolderTitle = "请选择用于ROM数据来源的文件夹：";

// Both save commands follow whether the last picture opened; open_picture_path sets them each
// time.
void enable_saves(bool enabled) {
  plat::enable_menu_item(g_shell.window, kCmdSaveBpp, enabled);
  plat::enable_menu_item(g_shell.window, kCmdSaveC, enabled);
}

void open_command() {
  std::string path;
  if (!file_dialog(g_shell.window, path, kDialogPicture)) return;
  open_picture_path(path);
}

// Without an input picture nothing is asked; the dialog kind picks both the filter and which
// writer saves.
void save_command(FileDialogKind kind) {
  if (!g_input_picture) return;
  std::string path;
  if (!file_dialog(g_shell.window, path, kind)) return;
  if (kind == kDialogBppFile)
    save_bpp_file(path);
  else
    save_c_file(path);
}

void binary_to_c_command() {
  std::string path, out_path;
  if (!file_dialog(g_shell.window, path, kDialogAnyFile)) return;
  // An unreadable or too large file ends the command before the output is asked for.
  const std::optional<uint64_t> size = kit::file_size(path);
  // No size means the file could not be measured; the command then ends without a message.
  if (!size) return;
  if (*size > kBinaryToCLimit) {
    interaction().show_message(msg::kBinaryOver1M, msg::kToolCaption, MessageIcon::Exclamation);
    return;
  }
  if (!file_dialog(g_shell.window, out_path, kDialogCFile)) return;
  convert_binary_to_c(path, out_path);
}

void sample_description_command() {
  std::string path;
  if (!file_dialog(g_shell.window, path, kDialogFafSave)) return;
  write_sample_description(path);
}

void folder_description_command() {
  // The source folder is asked first; cancelling it or the save dialog ends the command with
  // nothing written.
  std::optional<std::string> folder = interaction().choose_folder(kFolderTitle);
  if (!folder) return;
  std::string path;
  if (!file_dialog(g_shell.window, path, kDialogFafSave)) return;
  write_folder_description(*folder, path);
}

void open_description_command() {
  std::string path;
  if (!file_dialog(g_shell.window, path, kDialogFafOpen)) return;
  interaction().start_editor(path);
}

void build_rom_command() {
  std::string path;
  if (!file_dialog(g_shell.window, path, kDialogFafOpen)) return;
  // The RomRun result is not used here.
  build_rom(path);
}

}  // namespace

void open_picture_path(const std::string& path) {
  // The path is kept even when opening fails.
  g_shell.picture_path = path;
  const bool opened = open_picture_command(path);
  // Whatever was shown before goes: the wells show the new picture or nothing.
  load_input_surface();
  clear_wells();
  show_input_picture();
  if (opened) {
    // Conversion is posted, not called, so it runs from the message loop after present() has shown
    // the new picture.
    plat::post_message(g_shell.window, plat::WM_COMMAND, plat::make_wparam(kCmdConvert, 0), 0);
    enable_saves(true);
  } else {
    enable_saves(false);
  }
  present();
}

// Unknown ids are ignored; kCmdConvert also arrives from the message that open_picture_path posts.
void handle_command(int command_id) {
  switch (command_id) {
    case kCmdOpen: open_command(); break;
    case kCmdSaveBpp: save_command(kDialogBppFile); break;
    case kCmdSaveC: save_command(kDialogCFile); break;
    case kCmdSettings: run_settings_dialog(); break;
    case kCmdConvert: convert_picture(); break;
    // Ends the message loop with exit code 0.
    case kCmdQuit: plat::post_quit_message(0); break;
    case kCmdHelp: plat::show_help(kHelpName); break;
    case kCmdAbout: run_about_dialog(); break;
    case kCmdBinaryToC: binary_to_c_command(); break;
    case kCmdSampleFaf: sample_description_command(); break;
    case kCmdFolderFaf: folder_description_command(); break;
    case kCmdOpenFaf: open_description_command(); break;
    case kCmdBuildRom: build_rom_command(); break;
    default: break;
  }
}

}  // namespace dravik
