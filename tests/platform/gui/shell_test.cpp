/*
 * Tests for file and folder dialogs, the shell actions, bitmap loading and the menu, accelerator
 * and dialog registries. Dialog and shell cases install ScopedResponders that answer in place of a
 * user, then check both the request the responder saw and the result the layer builds from the
 * answer. Files are made in per-process folders from fresh_folder, and the bitmap case also
 * switches the current folder so relative names resolve there.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "platform/gui/file_dialogs.h"
#include "platform/gui/resources.h"
#include "platform/gui/responders.h"
#include "platform/gui/shell.h"
#include "platform/gui/surface.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;

// One folder per process: ctest runs the cases of a table side by side.
fs::path fresh_folder(const std::string& name) {
  // Suffixing the pid keeps parallel processes apart; remove_all empties any folder left by an
  // earlier run.
  fs::path folder = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct NameCase {
  FileDialogMode mode;
  std::string typed;
  std::string expected_name;  // in the initial folder; "" = cancelled
};

class FileDialogNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileDialogNames, AreCompletedFromTheInitialFolderAndDefaultExtension) {
  const NameCase c = GetParam();
  ensure_application();
  const fs::path folder = fresh_folder("file_dialog_names");
  // These files give the Open cases an existing name with an extension, an existing name without
  // one, and a name that exists only with the default extension.
  std::ofstream(folder / "exists.faf") << "x";
  std::ofstream(folder / "myrom") << "x";
  std::ofstream(folder / "pic.bpp") << "x";
  ScopedResponders responders;
  FileDialogRequest seen;
  responders.file_dialog([&](const FileDialogRequest& request) -> std::optional<std::string> {
    seen = request;
    // An empty typed name stands for cancelling: the responder gives nothing back.
    if (c.typed.empty()) return std::nullopt;
    return c.typed;
  });
  FileDialogRequest request;
  request.mode = c.mode;
  request.title = "DRAVIK保存数据文件";
  request.filters = {{"C Files(*.c)", "*.c"}, {"All Files(*.*)", "*.*"}};
  request.initial_folder = folder.string();
  request.default_extension = "bpp";
  const auto path = file_dialog(request);
  EXPECT_EQ(seen.title, request.title);
  ASSERT_EQ(seen.filters.size(), 2u);
  EXPECT_EQ(seen.filters[0].pattern, "*.c");
  if (c.expected_name.empty()) {
    EXPECT_FALSE(path.has_value());
  } else {
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (folder / c.expected_name).string());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileDialogNames,
    ::testing::Values(NameCase{FileDialogMode::Save, "picture", "picture.bpp"},
                      NameCase{FileDialogMode::Save, "picture.c", "picture.c"},
                      NameCase{FileDialogMode::Save, "sub/../x", "x.bpp"},
                      NameCase{FileDialogMode::Save, "", ""},
                      NameCase{FileDialogMode::Open, "exists.faf", "exists.faf"},
                      NameCase{FileDialogMode::Open, "missing.faf", ""},
                      NameCase{FileDialogMode::Open, "myrom", "myrom"},
                      NameCase{FileDialogMode::Open, "pic", "pic.bpp"},
                      NameCase{FileDialogMode::Save, "myrom", "myrom.bpp"}));

TEST(FolderChooser, GivesAnExistingFolderOrNothing) {
  ensure_application();
  const fs::path folder = fresh_folder("folder_chooser");
  ScopedResponders responders;
  std::string title;
  responders.folder([&](const FolderRequest& request) -> std::optional<std::string> {
    title = request.title;
    return folder.string();
  });
  // The chosen folder comes back lexically normalised, and the title reaches the responder
  // unchanged.
  EXPECT_EQ(choose_folder(nullptr, "请选择用于ROM数据来源的文件夹："), folder.lexically_normal().string());
  EXPECT_EQ(title, "请选择用于ROM数据来源的文件夹：");
  // An answer naming a folder that does not exist gives nothing, just as cancelling does below.
  responders.folder([&](const FolderRequest&) -> std::optional<std::string> { return (folder / "gone").string(); });
  EXPECT_FALSE(choose_folder(nullptr, "x").has_value());
  responders.folder([](const FolderRequest&) -> std::optional<std::string> { return std::nullopt; });
  EXPECT_FALSE(choose_folder(nullptr, "x").has_value());
}

TEST(Shell, EditorUrlAndHelpGoThroughTheResponder) {
  ScopedResponders responders;
  std::vector<ShellRequest> seen;
  responders.shell([&](const ShellRequest& request) {
    seen.push_back(request);
    // The responder's answer is what each call returns: true for the editor and the address, false
    // for help.
    return request.action != ShellAction::Help;
  });
  EXPECT_TRUE(start_editor("/some/file.faf"));
  EXPECT_TRUE(open_url("http://example.org/"));
  EXPECT_FALSE(show_help("DRAVIK"));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].action, ShellAction::Editor);
  EXPECT_EQ(seen[0].target, "/some/file.faf");
  EXPECT_EQ(seen[1].action, ShellAction::Url);
  EXPECT_EQ(seen[2].action, ShellAction::Help);
  EXPECT_EQ(seen[2].target, "DRAVIK");
}

// Writes a 1 x 1 24-bit bitmap of one colour.
void write_bmp(const fs::path& path, uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                           1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           b, g, r, 0};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(Bitmaps, EmbeddedResourceComesBeforeAFileOfTheSameName) {
  const fs::path folder = fresh_folder("bitmap_order");
  // A file with the resource's name, stored blue; the embedded bitmap of that name must win.
  write_bmp(folder / "probe", 0, 0, 255);         // a file named like the resource
  write_bmp(folder / "only_file.bmp", 0, 255, 0);
  const fs::path old = fs::current_path();
  fs::current_path(folder);
  // The names are relative, so they are looked up in the current folder set just above.
  const auto from_resource = load_bitmap("probe");
  const auto from_file = load_bitmap("only_file.bmp");
  const auto missing = load_bitmap("missing");
  // The old folder is restored before any ASSERT can end the test and leave the process in the
  // temporary folder.
  fs::current_path(old);
  ASSERT_TRUE(from_resource.has_value());
  EXPECT_EQ(from_resource->width, 2);  // the embedded 2 x 2 red one
  EXPECT_EQ(from_resource->rgb[0], 255);
  EXPECT_EQ(from_resource->rgb[2], 0);
  ASSERT_TRUE(from_file.has_value());
  EXPECT_EQ(from_file->width, 1);
  EXPECT_EQ(from_file->rgb[1], 255);
  EXPECT_FALSE(missing.has_value());
  // load_bitmap_surface takes a full path and gives null for a file that does not exist.
  auto surface = load_bitmap_surface((folder / "only_file.bmp").string());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->pixel_rgb(0, 0), 0x00FF00u);
  EXPECT_EQ(load_bitmap_surface((folder / "nothing.bmp").string()), nullptr);
}

TEST(Registry, TablesAreFoundByNumber) {
  // Tables are registered under numbers and looked up by the same numbers; 999 was never
  // registered, so find_menu gives null.
  register_menu(104, {MenuItem::popup("x", {MenuItem::command("&About", 40002)})});
  register_accelerators(103, {{'O', MOD_CONTROL, 40006}});
  DialogTemplate about;
  about.caption = "关于";
  register_dialog(112, about);
  ASSERT_NE(find_menu(104), nullptr);
  EXPECT_EQ((*find_menu(104))[0].submenu[0].id, 40002);
  ASSERT_NE(find_accelerators(103), nullptr);
  EXPECT_EQ((*find_accelerators(103))[0].command_id, 40006);
  ASSERT_NE(find_dialog(112), nullptr);
  EXPECT_EQ(find_dialog(112)->caption, "关于");
  EXPECT_EQ(find_menu(999), nullptr);
}

}  // namespace
