/*
 * Drives the real main window inside a test. SetUp installs responders that record every file
 * dialog, message box, shell and folder request and answer them from queues and a box answer that
 * the test sets beforehand, then creates the window. pump runs the shell's own loop step until it
 * is idle, so each helper returns with its effects done. The input helpers post messages in client
 * coordinates and also move the cursor, and with_dialog reaches a modal dialog through a helper
 * window whose WM_USER runs a pending action. TearDown closes the window and drains the queue.
 */
#include "tests/tool/shell/shell_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/bmp_writer.h"
#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"

namespace dravik::test {

namespace {

// A helper window whose procedure runs one action when it gets WM_USER.
std::function<void()> g_pending_action;

plat::LResult helper_proc(plat::Window* w, unsigned message, plat::WParam wp, plat::LParam lp) {
  if (message == plat::WM_USER && g_pending_action) {
    // The action is moved out and cleared before it runs, so it runs only once even if it pumps
    // messages that deliver another WM_USER.
    auto action = std::move(g_pending_action);
    g_pending_action = nullptr;
    action();
    return 0;
  }
  return plat::default_window_proc(w, message, wp, lp);
}

}  // namespace

void ShellTest::SetUp() {
  plat::ensure_application();
  responders_.file_dialog([this](const plat::FileDialogRequest& request) -> std::optional<std::string> {
    file_requests_.push_back(request);
    // Answers are taken in queue order. An empty queue or an empty string answers as a cancelled
    // dialog, so a test queues one path before each command that asks.
    if (file_answers_.empty()) return std::nullopt;
    std::string answer = file_answers_.front();
    file_answers_.erase(file_answers_.begin());
    if (answer.empty()) return std::nullopt;
    return answer;
  });
  responders_.message_box([this](const plat::MessageBoxRequest& request) -> std::optional<int> {
    // Every box is recorded and answered with box_answer_, whatever it asks.
    boxes_.push_back(request);
    return box_answer_;
  });
  responders_.shell([this](const plat::ShellRequest& request) {
    // Requests are recorded and reported as done, with no further action here.
    shell_requests_.push_back(request);
    return true;
  });
  responders_.folder([this](const plat::FolderRequest&) -> std::optional<std::string> {
    if (folder_answers_.empty()) return std::nullopt;
    std::string answer = folder_answers_.front();
    // Unlike the file dialog, an empty answer here is returned as an empty path, not as a cancel.
    folder_answers_.erase(folder_answers_.begin());
    return answer;
  });
  ASSERT_TRUE(create_main_window(plat::SW_SHOWNORMAL));
  start_main_window_contents();
  pump();
}

void ShellTest::TearDown() {
  close_main_window();
  plat::dispatch_pending_messages();
  // A quit message left behind would end the next test's loop.
  plat::Message m;
  while (plat::peek_message(m, true)) {
  }
}

void ShellTest::pump() {
  // A step that ended the loop, or that waited with nothing queued, means idle. The cap of 10000
  // steps turns a loop that never settles into a failure instead of a hang.
  for (int i = 0; i < 10000; ++i) {
    if (run_loop_step(false) == StepEnded) return;
    plat::Message m;
    if (g_shell.last_step == StepWaited && !plat::peek_message(m, false)) return;
  }
  FAIL() << "the loop did not become idle";
}

void ShellTest::command(int id) {
  // The id goes in the low word of wParam, as a menu or tool button sends it.
  plat::post_message(main_window(), plat::WM_COMMAND, plat::make_wparam(id, 0), 0);
  pump();
}

void ShellTest::mouse_move(int x, int y, bool down) {
  const plat::Point origin = g_display.client_origin;
  // The cursor is moved too, offset by the client origin, so code that reads its position instead
  // of lParam sees the same client point.
  plat::set_cursor_position({origin.x + x, origin.y + y});
  plat::post_message(main_window(), plat::WM_MOUSEMOVE, down ? plat::MK_LBUTTON : 0,
                     plat::make_lparam(x, y));
  pump();
}

void ShellTest::mouse_down(int x, int y) {
  const plat::Point origin = g_display.client_origin;
  plat::set_cursor_position({origin.x + x, origin.y + y});
  plat::post_message(main_window(), plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, plat::make_lparam(x, y));
  pump();
}

void ShellTest::mouse_up(int x, int y) {
  const plat::Point origin = g_display.client_origin;
  plat::set_cursor_position({origin.x + x, origin.y + y});
  plat::post_message(main_window(), plat::WM_LBUTTONUP, 0, plat::make_lparam(x, y));
  pump();
}

void ShellTest::drag(int x0, int y0, int x1, int y1) {
  mouse_down(x0, y0);
  // The midpoint move gives the drag an intermediate step; for example, a drag from 419 to 0
  // passes 209.
  mouse_move((x0 + x1) / 2, (y0 + y1) / 2, true);
  mouse_move(x1, y1, true);
  mouse_up(x1, y1);
}

void ShellTest::with_dialog(int command_id, std::function<plat::Window*()> find,
                            std::function<void(plat::Window*)> action) {
  plat::WindowOptions options;
  options.title = "helper";
  options.client_width = 10;
  options.client_height = 10;
  options.proc = helper_proc;
  plat::Window* helper = plat::create_window(options);
  bool ran = false;
  // The action has to run while the dialog's own loop is running inside the command's handling. It
  // captures locals by reference, which is why it is cleared before this call returns.
  g_pending_action = [&] {
    plat::Window* dialog = find();
    ASSERT_NE(dialog, nullptr);
    ran = true;
    action(dialog);
  };
  plat::post_message(main_window(), plat::WM_COMMAND, plat::make_wparam(command_id, 0), 0);
  // Posted after the command so that it queues behind it and runs only once the dialog exists.
  plat::post_message(helper, plat::WM_USER, 0, 0);
  pump();
  g_pending_action = nullptr;
  plat::destroy_window(helper);
  EXPECT_TRUE(ran) << "the dialog never got the action";
}

void ShellTest::open_file(const std::string& path) {
  // The queued path is what the Open command's dialog returns.
  file_answers_.push_back(path);
  command(kCmdOpen);
}

std::string ShellTest::write_picture(const std::string& name, int w, int h,
                                     const std::function<uint32_t(int, int)>& colour_at) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t c = colour_at(x, y);
      uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      // colour_at gives 0xRRGGBB, which is split into R, G and B bytes in row order for
      // write_bmp_24.
      p[0] = (c >> 16) & 255;
      p[1] = (c >> 8) & 255;
      p[2] = c & 255;
    }
  const std::vector<uint8_t> bytes = kit::write_bmp_24(w, h, rgb.data());
  const std::string path = temp_path(name);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Gives the colour actually presented at a client point, for checks of what the user sees.
uint32_t ShellTest::shown(int x, int y) { return plat::presented_pixel(main_window(), {x, y}); }

std::string ShellTest::temp_path(const std::string& name) {
  // One folder per process: ctest runs the window tests side by side.
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("dravik_shell_tests_" + std::to_string(::getpid()));
  // The folder is created on every call, so a returned path is usable at once; a file already
  // there is left for the caller to remove or overwrite.
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

}  // namespace dravik::test
