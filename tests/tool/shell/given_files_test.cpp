// Files given to the window: on the command line (a file manager's "open
// with", the desktop entry's %f) and dropped on the window. Each must open the
// way the open command opens the same file: same loaders, same messages.
#include <filesystem>
#include <fstream>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "platform/gui/menus.h"
#include "platform/gui/window.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/device_image.h"
#include "tool/shell/main_arguments.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

// What a user sees after an open: the messages, the saves, the wells.
struct Seen {
  std::vector<std::string> boxes;
  bool saves = false;
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const Seen&) const = default;
};

enum class Route { CommandLine, Drop };

struct GivenCase {
  const char* what;
  const char* name;   // written in the test folder
  const char* bytes;  // "" = a picture; "-" = no file at all
  Route route;
};

void PrintTo(const GivenCase& c, std::ostream* out) { *out << c.what; }

class GivenFiles : public ShellTest, public ::testing::WithParamInterface<GivenCase> {
 protected:
  Seen seen() {
    Seen s;
    for (const plat::MessageBoxRequest& box : boxes_) s.boxes.push_back(box.caption + ": " + box.text);
    boxes_.clear();
    s.saves = plat::menu_item_enabled(main_window(), kCmdSaveBpp);
    s.width = g_device_image.width;
    s.height = g_device_image.height;
    for (int y = 150; y < 270; y += 7)
      for (int x = 40; x < 560; x += 13) s.pixels.push_back(shown(x, y));
    return s;
  }

  // Drops the files on the window's frame as a file manager would.
  bool drop(const std::vector<std::string>& paths) {
    QWidget* target = plat::top_level_widget(main_window());
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    pump();
    return dropped.isAccepted();
  }
};

TEST_P(GivenFiles, OpenAsTheOpenCommandWould) {
  const GivenCase c = GetParam();
  const std::string path = temp_path(c.name);
  std::filesystem::remove(path);
  if (std::string(c.bytes).empty()) {
    write_picture(c.name, 30, 12, [](int x, int y) { return (x + y) % 3 ? 0xFFFFFFu : 0x202020u; });
  } else if (std::string(c.bytes) != "-") {
    std::ofstream(path, std::ios::binary) << c.bytes;
  }

  // The reference: the open command on the same file, in a fresh window. Its
  // dialog never gives a missing file; its loaders refuse one as unreadable.
  Seen by_command;
  if (std::string(c.bytes) == "-") {
    std::ofstream(path, std::ios::binary) << "unreadable";
    open_file(path);
    by_command = seen();
    std::filesystem::remove(path);
  } else {
    open_file(path);
    by_command = seen();
  }
  close_main_window();
  ASSERT_TRUE(create_main_window(plat::SW_SHOWNORMAL));
  start_main_window_contents();
  pump();

  if (c.route == Route::CommandLine) {
    std::string program = "Dravik-Pixmolt";
    std::string argument = path;
    char* argv[] = {program.data(), argument.data(), nullptr};
    const std::optional<std::string> given = file_argument(2, argv);
    ASSERT_TRUE(given.has_value());
    open_picture_path(*given);
    pump();
  } else {
    ASSERT_TRUE(drop({path})) << "the window refused the drop";
  }
  const Seen by_route = seen();
  EXPECT_EQ(by_route.boxes, by_command.boxes) << c.what;
  if (!std::string(c.bytes).empty()) {
    EXPECT_EQ(by_route.boxes.size(), 1u) << c.what;
  }
  EXPECT_EQ(by_route.saves, by_command.saves) << c.what;
  EXPECT_EQ(by_route.width, by_command.width) << c.what;
  EXPECT_EQ(by_route.pixels, by_command.pixels) << c.what;
  EXPECT_EQ(g_shell.picture_path, path) << c.what;
  // Nothing asked the file dialog but the reference.
  EXPECT_EQ(file_requests_.size(), 1u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GivenFiles,
    ::testing::Values(GivenCase{"a picture with spaces in its name", "my picture 1.bmp", "", Route::CommandLine},
                      GivenCase{"a picture dropped", "dropped picture.bmp", "", Route::Drop},
                      GivenCase{"no picture at all", "notes.txt", "no picture here", Route::CommandLine},
                      GivenCase{"no picture dropped", "notes.txt", "no picture here", Route::Drop},
                      GivenCase{"a missing file", "gone.jpg", "-", Route::CommandLine},
                      GivenCase{"a missing file dropped", "gone.jpg", "-", Route::Drop}));

using Drops = ShellTest;

TEST_F(Drops, OnlyLocalFilesAreTaken) {
  QWidget* target = plat::top_level_widget(main_window());
  QMimeData data;
  data.setUrls({QUrl("https://example.org/picture.bmp")});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  EXPECT_FALSE(enter.isAccepted());
  QMimeData text;
  text.setText("/some/picture.bmp");
  QDragEnterEvent enter_text(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter_text);
  EXPECT_FALSE(enter_text.isAccepted());
}

// What main() makes of its arguments (Qt has taken its own options by then).
struct ArgumentCase {
  std::vector<std::string> arguments;
  std::string expected;  // relative to the current folder; "" = none
};

void PrintTo(const ArgumentCase& c, std::ostream* out) {
  *out << (c.arguments.empty() ? std::string("none") : c.arguments.front());
}

class FileArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(FileArgument, IsTheFirstNameMadeAbsolute) {
  std::vector<std::string> args = GetParam().arguments;
  args.insert(args.begin(), "Dravik-Pixmolt");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::optional<std::string> given = file_argument(static_cast<int>(args.size()), argv.data());
  if (GetParam().expected.empty()) {
    EXPECT_FALSE(given.has_value());
  } else {
    ASSERT_TRUE(given.has_value());
    EXPECT_EQ(*given, (std::filesystem::current_path() / GetParam().expected).lexically_normal().string());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileArgument,
    ::testing::Values(ArgumentCase{{}, ""}, ArgumentCase{{"my picture.jpg"}, "my picture.jpg"},
                      ArgumentCase{{"sub/../a b.bmp", "second.bmp"}, "a b.bmp"},
                      ArgumentCase{{"--", "-dash.bmp"}, "-dash.bmp"},
                      ArgumentCase{{"--unknown-option"}, ""}));

// --version is an option only before "--"; after it, a file of that name opens.
struct VersionCase {
  std::vector<std::string> arguments;
  bool asks_version;
};

void PrintTo(const VersionCase& c, std::ostream* out) {
  for (const std::string& a : c.arguments) *out << a << ' ';
}

class VersionArgument : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionArgument, OnlyBeforeTheEndOfOptions) {
  std::vector<std::string> args = GetParam().arguments;
  args.insert(args.begin(), "Dravik-Pixmolt");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  EXPECT_EQ(version_argument(static_cast<int>(args.size()), argv.data()), GetParam().asks_version);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionArgument,
    ::testing::Values(VersionCase{{}, false}, VersionCase{{"--version"}, true},
                      VersionCase{{"a.bmp", "--version"}, true}, VersionCase{{"--", "--version"}, false},
                      VersionCase{{"--versions"}, false}));

}  // namespace
}  // namespace dravik::test
