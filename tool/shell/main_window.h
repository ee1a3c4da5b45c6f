// The tool's main window: its entry, the message loop with its idle step, the
// window procedure and the commands.
#pragma once
#include <optional>
#include <string>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"
#include "platform/gui/menus.h"

namespace plat {
class Window;
}

namespace dravik {

// What the previous loop step did.
enum StepKind { StepEnded = 0, StepWaited = 1, StepHandled = 2 };

struct ShellState {
  plat::Window* window = nullptr;
  const plat::AcceleratorTable* accelerators = nullptr;
  std::string picture_path = " ";  // the last picture chosen with the open command
  bool quit = false;
  int exit_code = 0;
  int last_step = StepWaited;
  int last_button = -1;            // id poll_buttons gave at the last idle step
  bool left_button_down = false;   // from the last mouse message
  plat::Point pointer;             // in client coordinates, after every loop step
};
extern ShellState g_shell;

plat::Window* main_window();

// The entry: makes the window, opens `file` if given (as the open command
// would), runs the loop until the quit message, cleans up.
int tool_main(int show_command, const std::optional<std::string>& file = std::nullopt);

// Class, accelerators, window, display and placement; false when the tool cannot start.
bool create_main_window(int show_command);
// The buttons, the greyed save items, the preview colours and the slider of a fresh start.
void start_main_window_contents();
// Releases the buttons, the slider, the display and the window.
void close_main_window();

plat::LResult main_window_proc(plat::Window* window, unsigned message, plat::WParam wparam,
                               plat::LParam lparam);

// One step of the message loop. With wait_when_empty off it returns at once
// when the queue is empty (after the idle step), instead of waiting.
int run_loop_step(bool wait_when_empty = true);
// The idle step: buttons, slider, output.
void idle_step();

// Sends a command to the main window and returns when it has run.
void send_command(int command_id);
// Runs one command as the window procedure would.
void handle_command(int command_id);
// Opens a picture the way the open command does once its dialog has given the
// path: also for a file given on the command line or dropped on the window.
void open_picture_path(const std::string& path);

}  // namespace dravik
