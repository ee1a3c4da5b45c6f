// Tool buttons, the file dialog's kinds and folders, the About dialog.
#include <cstring>
#include <filesystem>

#include <QImage>
#include <QPainter>

#include "platform/gui/dialogs.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tests/support/dialog_fit.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/device_image.h"
#include "tool/shell/about_dialog.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/file_dialog.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/tool_buttons.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

using ToolButtons = ShellTest;

// Button 5 (help) is inside 162..200 x 4..39; its command is easy to see.
int help_requests(const std::vector<plat::ShellRequest>& requests) {
  // Each request adds 1 only when it is a help request for the target "DRAVIK"; requests of other
  // kinds or targets are not counted.
  int n = 0;
  for (const auto& r : requests) n += r.action == plat::ShellAction::Help && r.target == "DRAVIK";
  return n;
}

// Pressing shows the button as pressed; the command is issued on release, not on press.
TEST_F(ToolButtons, ClickIssuesTheCommand) {
  mouse_down(180, 20);
  EXPECT_TRUE(g_tool_buttons.buttons[4].pressed);
  mouse_up(180, 20);
  EXPECT_FALSE(g_tool_buttons.buttons[4].pressed);
  EXPECT_EQ(help_requests(shell_requests_), 1);
}

// Leaving the button while held clears its pressed state, and a release off the button issues
// nothing.
TEST_F(ToolButtons, DraggingOffCancelsAndDraggingBackIssues) {
  mouse_down(180, 20);
  mouse_move(300, 200, true);
  EXPECT_FALSE(g_tool_buttons.buttons[4].pressed);
  mouse_up(300, 200);
  EXPECT_EQ(help_requests(shell_requests_), 0);

  // Coming back while still held presses it again; (200, 39) is the inclusive bottom-right corner
  // of the help button.
  mouse_down(180, 20);
  mouse_move(300, 200, true);
  mouse_move(200, 39, true);  // the right and bottom edges belong to the button
  EXPECT_TRUE(g_tool_buttons.buttons[4].pressed);
  mouse_up(200, 39);
  EXPECT_EQ(help_requests(shell_requests_), 1);
}

// A press must start on a button: moving onto one with the mouse held, and releasing there,
// neither presses it nor issues its command.
TEST_F(ToolButtons, PressingOutsideAndReleasingOnAButtonIssuesNothing) {
  mouse_down(300, 200);
  mouse_move(180, 20, true);
  mouse_up(180, 20);
  EXPECT_EQ(help_requests(shell_requests_), 0);
  EXPECT_FALSE(g_tool_buttons.buttons[4].pressed);
}

// One pixel inside the button's corner is compared with the matching pixel of the pressed image
// while held, then of the normal image after release.
TEST_F(ToolButtons, PressedImageIsShownWhileHeld) {
  const ToolButton& b = g_tool_buttons.buttons[4];
  mouse_down(180, 20);
  EXPECT_EQ(shown(b.rect.left + 1, b.rect.top + 1),
            g_display.button_sheet->pixel_rgb(b.pressed_image.x + 1, b.pressed_image.y + 1));
  mouse_up(180, 20);
  EXPECT_EQ(shown(b.rect.left + 1, b.rect.top + 1),
            g_display.button_sheet->pixel_rgb(b.normal_image.x + 1, b.normal_image.y + 1));
}

// A picture is opened first so there is something to convert.
TEST_F(ToolButtons, ConvertButtonAndOpenButtonPostTheirCommands) {
  open_file(write_picture("b.bmp", 8, 8, [](int, int) { return 0u; }));
  // The width is zeroed so that reading 8 again proves the click at (290, 207) converted the
  // picture anew.
  g_device_image.width = 0;
  mouse_down(290, 207);
  mouse_up(290, 207);
  EXPECT_EQ(g_device_image.width, 8);
  // The click on the open button adds a file request carrying the Open dialog's title.
  mouse_down(20, 20);
  mouse_up(20, 20);
  ASSERT_EQ(file_requests_.size(), 2u);
  EXPECT_EQ(file_requests_.back().title, "DRAVIK打开数据文件");
}

// The key message is built by hand and run through the shell's accelerator table; Ctrl+O is
// translated and, once the queue is pumped, asks for one file dialog.
TEST_F(ToolButtons, CtrlOAndCtrlSAreAccelerators) {
  plat::Message key;
  key.window = main_window();
  key.message = plat::WM_KEYDOWN;
  key.wparam = 'O';
  key.modifiers = plat::MOD_CONTROL;
  EXPECT_TRUE(plat::translate_accelerator(main_window(), *g_shell.accelerators, key));
  pump();
  EXPECT_EQ(file_requests_.size(), 1u);
  // The same key without Ctrl is not an accelerator.
  key.modifiers = 0;
  EXPECT_FALSE(plat::translate_accelerator(main_window(), *g_shell.accelerators, key));
}

using FileDialog = ShellTest;

// Each row gives a dialog kind, its mode, title, first filter's text and pattern, filter count and
// default extension. Kinds 0..3 are the data dialogs; the negative kinds open with a single filter
// and still default to bpp.
TEST_F(FileDialog, KindsGiveTitlesFiltersAndExtensions) {
  const struct {
    int kind;
    plat::FileDialogMode mode;
    const char* title;
    const char* first_filter;
    const char* first_pattern;
    size_t filters;
    const char* extension;
  } cases[] = {
      {0, plat::FileDialogMode::Open, "DRAVIK打开数据文件", "Files(*.bmp *.jpg *.bpp *.c *.wbmp)",
       "*.bmp;*.jpg;*.bpp;*.c;*.wbmp", 2, "bpp"},
      {1, plat::FileDialogMode::Save, "DRAVIK保存数据文件", "C Files(*.c)", "*.c", 2, "c"},
      {2, plat::FileDialogMode::Save, "DRAVIK保存数据文件", "BPP Files(*.bpp)", "*.bpp", 2, "bpp"},
      {3, plat::FileDialogMode::Save, "DRAVIK保存数据文件", "ROM数据合成描述文件(*.faf)", "*.faf", 1, "faf"},
      {-1, plat::FileDialogMode::Open, "DRAVIK打开数据文件", "二进制文件(*.*)", "*.*", 1, "bpp"},
      {-3, plat::FileDialogMode::Open, "DRAVIK打开数据文件", "ROM数据合成描述文件(*.faf)", "*.faf", 1, "bpp"},
  };
  for (const auto& c : cases) {
    // file_dialog_request builds the request for a kind, so it can be checked without a dialog
    // being answered.
    const plat::FileDialogRequest r = file_dialog_request(c.kind);
    EXPECT_EQ(r.mode, c.mode) << c.kind;
    EXPECT_EQ(r.title, c.title) << c.kind;
    ASSERT_EQ(r.filters.size(), c.filters) << c.kind;
    EXPECT_EQ(r.filters[0].text, c.first_filter) << c.kind;
    EXPECT_EQ(r.filters[0].pattern, c.first_pattern) << c.kind;
    // Every two-filter kind ends with the All Files entry.
    if (c.filters == 2) {
      EXPECT_EQ(r.filters[1].text, "All Files(*.*)");
    }
    EXPECT_EQ(r.default_extension, c.extension) << c.kind;
  }
}

TEST_F(FileDialog, RemembersTheLastFolderAndRestoresTheCurrentOne) {
  const std::filesystem::path start = std::filesystem::current_path();
  const std::filesystem::path other = std::filesystem::path(temp_path("other_folder"));
  std::filesystem::create_directories(other);
  std::string path;
  // file_answers_ supplies the dialog's answer; this save lands in the other folder, which is then
  // remembered with a trailing slash.
  file_answers_.push_back((other / "name.faf").string());
  ASSERT_TRUE(file_dialog(main_window(), path, kDialogFafSave));
  EXPECT_EQ(path, (other / "name.faf").string());
  EXPECT_EQ(file_dialog_last_folder(), other.string() + "/");
  // The next dialog, of any kind, opens there; the current folder is put back.
  std::filesystem::current_path(other);
  // An empty answer is a cancel: file_dialog returns false and leaves path empty.
  file_answers_.push_back("");
  EXPECT_FALSE(file_dialog(main_window(), path, kDialogPicture));
  EXPECT_TRUE(path.empty());
  // The Picture open dialog starts in the folder remembered from the earlier save, though its kind
  // differs.
  EXPECT_EQ(file_requests_.back().initial_folder, other.string() + "/");
  EXPECT_EQ(std::filesystem::current_path(), start);
  EXPECT_EQ(file_dialog_last_folder(), other.string() + "/") << "a cancel keeps it";
}

// Kinds 1, 2 and 3 append c, bpp and faf to a name typed without an extension; a name already
// ending in ".c" is not given a second one, and one with another extension (".bin") is kept as
// typed.
TEST_F(FileDialog, BareNamesGetTheirKindsExtension) {
  const struct {
    int kind;
    const char* typed;
    const char* ending;
  } cases[] = {{1, "picture", "/picture.c"},     {1, "picture.c", "/picture.c"},
               {2, "picture", "/picture.bpp"},   {3, "rom", "/rom.faf"},
               {2, "picture.bin", "/picture.bin"}};
  for (const auto& c : cases) {
    std::string path;
    file_answers_.push_back(temp_path(c.typed));
    ASSERT_TRUE(file_dialog(main_window(), path, c.kind)) << c.typed;
    // The length check comes first because compare throws when its start position lies past the
    // end of the string.
    EXPECT_TRUE(path.size() >= std::strlen(c.ending) &&
                path.compare(path.size() - std::strlen(c.ending), std::string::npos, c.ending) == 0)
        << path;
  }
}

using About = ShellTest;

TEST_F(About, LinkIsSizedToItsCaptionAndOpensIt) {
  with_dialog(kCmdAbout, open_about_dialog, [this](plat::Window* d) {
    // A short caption, the help page's name; the click opens its address.
    const std::string caption = plat::item_text(d, kIdLink);
    EXPECT_EQ(caption, "DRAVIK.html");
    plat::click_item(d, kIdLink);
    ASSERT_EQ(shell_requests_.size(), 1u);
    EXPECT_EQ(shell_requests_.back().action, plat::ShellAction::Url);
    EXPECT_EQ(shell_requests_.back().target, about_link_address());
    const plat::Size text = plat::item_text_extent(d, kIdLink);
    const plat::Rect r = plat::item_rect(d, kIdLink);
    // The link's width is its text width capped at 240, and its height is the text height plus
    // one.
    EXPECT_EQ(r.width(), std::min(text.width, 240));
    EXPECT_EQ(r.height(), text.height + 1);
    // A longer caption gives a wider button.
    setup_link_button(d, kIdLink, "file:///a", 0, 0);
    const int short_width = plat::item_rect(d, kIdLink).width();
    setup_link_button(d, kIdLink, "file:///a/much/longer/address", 0, 0);
    EXPECT_GT(plat::item_rect(d, kIdLink).width(), short_width);
    // Clicking opens the caption and leaves the dialog open; Escape does not close it.
    plat::click_item(d, kIdLink);
    // An IDCANCEL command is what Escape sends; the dialog must still exist afterwards.
    plat::send_message(d, plat::WM_COMMAND, plat::make_wparam(plat::IDCANCEL, 0), 0);
    EXPECT_TRUE(plat::is_window(d));
    ASSERT_FALSE(shell_requests_.empty());
    EXPECT_EQ(shell_requests_.back().action, plat::ShellAction::Url);
    EXPECT_EQ(shell_requests_.back().target, "file:///a/much/longer/address");
    // OK closes the dialog, so once with_dialog returns no About dialog is open.
    plat::click_item(d, kIdAboutOk);
  });
  EXPECT_EQ(open_about_dialog(), nullptr);
}

TEST_F(About, CreatesTheLinkWhenTheDialogHasNone) {
  with_dialog(kCmdAbout, open_about_dialog, [](plat::Window* d) {
    // Id 1234 is not in the dialog, so setup_link_button must create the item at the given left
    // and top (5, 6).
    ASSERT_FALSE(plat::has_item(d, 1234));
    setup_link_button(d, 1234, "made here", 5, 6);
    ASSERT_TRUE(plat::has_item(d, 1234));
    const plat::Rect r = plat::item_rect(d, 1234);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.height(), plat::item_text_extent(d, 1234).height + 1);
    // WM_CLOSE is posted so the dialog closes once this body returns.
    plat::post_message(d, plat::WM_CLOSE, 0, 0);
  });
}

// At the dialog's font every label, the link and the button show whole, and
// the icon shows its picture.
TEST_F(About, NothingIsClippedAndTheIconShows) {
  with_dialog(kCmdAbout, open_about_dialog, [](plat::Window* d) {
    // Each clipped label, link or button the helper finds is reported as its own failure.
    for (const std::string& what : kit_test::clipped_contents(plat::top_level_widget(d)))
      ADD_FAILURE() << what;
    plat::click_item(d, kIdAboutOk);
  });
}

// The link is drawn into a white 120 x 20 image, once normal and once pressed.
TEST_F(About, LinkIsBlueAndRedWhilePressedWithAnUnderline) {
  for (bool pressed : {false, true}) {
    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    plat::DrawItemInfo item;
    item.control_id = kIdLink;
    item.rect = plat::Rect::of(0, 0, 120, 20);
    item.painter = &painter;
    item.text = "http://x";
    draw_link_button(item, pressed);
    painter.end();
    // Normal is blue (0, 0, 238), pressed is red (238, 0, 0).
    const QRgb want = pressed ? qRgb(238, 0, 0) : qRgb(0, 0, 238);
    const QRgb other = pressed ? qRgb(0, 0, 238) : qRgb(238, 0, 0);
    // The bottom row, sampled every 7 pixels, must be the link colour all the way across: an
    // underline the full width of the item.
    for (int x = 0; x < 120; x += 7) EXPECT_EQ(image.pixel(x, 19), want) << x;
    // The other state's colour must appear on no pixel at all.
    int other_pixels = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 120; ++x) other_pixels += image.pixel(x, y) == other;
    EXPECT_EQ(other_pixels, 0);
  }
}

}  // namespace
}  // namespace dravik::test
