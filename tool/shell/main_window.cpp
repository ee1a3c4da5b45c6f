/*
 * Builds and runs the tool's main window. create_main_window makes the accelerators, window, menu
 * and display, and start_main_window_contents adds the buttons and slider. tool_main then pumps
 * run_loop_step until a WM_QUIT sets g_shell.quit. Each step either dispatches one queued message
 * or runs idle_step, which polls the drawn tool buttons and the slider and turns a button press
 * into a posted WM_COMMAND. Each step also stores the cursor in client coordinates in
 * g_shell.pointer for the slider to read. close_main_window releases everything and also runs
 * after a failed start.
 */
#include "tool/shell/main_window.h"

#include "platform/gui/file_drops.h"
#include "platform/gui/message_box.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/interaction/messages.h"
#include "tool/resources/resource_tables.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/slider_view.h"
#include "tool/shell/tool_buttons.h"
#include "tool/shell/window_interaction.h"
#include "tool/shell/window_state.h"

namespace dravik {

ShellState g_shell;

namespace {

WindowInteraction g_window_interaction;

// The command each tool button issues, by id 1 .. 7.
constexpr int kButtonCommands[8] = {0,         kCmdOpen,  kCmdSaveBpp, kCmdSaveC,
                                    kCmdSettings, kCmdHelp, kCmdAbout, kCmdConvert};

void show_start_failure(plat::Window* owner, const char* text) {
  plat::message_box(owner, text, msg::kToolCaption, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

}  // namespace

plat::Window* main_window() { return g_shell.window; }

bool create_main_window(int show_command) {
  // Every start begins from default shell state and default conversion settings.
  g_shell = ShellState{};
  g_settings = default_settings();
  register_tool_resources();
  g_shell.accelerators = plat::find_accelerators(kAcceleratorTable);
  // Without the accelerator table the tool stops here, before any window exists, so no message is
  // shown.
  if (!g_shell.accelerators) return false;

  plat::WindowOptions options;
  options.title = msg::kToolCaption;
  options.client_width = kClientWidth;
  options.client_height = kClientHeight;
  options.style = plat::WindowStyle::Captioned;
  options.proc = main_window_proc;
  options.icon_id = kToolIcon;
  g_shell.window = plat::create_window(options);
  if (!g_shell.window) {
    show_start_failure(nullptr, "窗口初始化失败！");
    return false;
  }
  if (const plat::MenuTemplate* menu = plat::find_menu(kMainMenu))
    plat::set_menu_bar(g_shell.window, *menu);
  plat::accept_dropped_files(g_shell.window, true);
  set_interaction(&g_window_interaction);

  if (!init_display()) {
    show_start_failure(g_shell.window, "DirectX初始化失败！");
    return false;
  }
  plat::set_client_size(g_shell.window, kClientWidth, kClientHeight);
  plat::center_window(g_shell.window);
  plat::show_window(g_shell.window, show_command);
  return true;
}

void start_main_window_contents() {
  create_main_tool_buttons();
  plat::enable_menu_item(g_shell.window, kCmdSaveBpp, false);
  plat::enable_menu_item(g_shell.window, kCmdSaveC, false);
  // The slider gets as many thumbs as thresholds_in_use gives for the default gray depth.
  set_thumb_count(thresholds_in_use(g_settings.grayBits));
  present();
}

void close_main_window() {
  release_tool_buttons();
  release_slider();
  release_display();
  g_input_picture.reset();
  // g_shell.window is cleared before destroy_window. A WM_DESTROY arriving during destruction then
  // no longer matches it, and main_window_proc posts no quit message.
  if (g_shell.window && plat::is_window(g_shell.window)) {
    plat::Window* window = g_shell.window;
    g_shell.window = nullptr;
    plat::destroy_window(window);
  }
  g_shell.window = nullptr;
  set_interaction(nullptr);
}

int tool_main(int show_command, const std::optional<std::string>& file) {
  if (!create_main_window(show_command)) {
    // After a failed start the full cleanup still runs; it resets surfaces and buttons even if
    // they were never made. The exit code is 0.
    close_main_window();
    return 0;
  }
  start_main_window_contents();
  if (file) open_picture_path(*file);
  while (!g_shell.quit) run_loop_step();
  const int exit_code = g_shell.exit_code;
  close_main_window();
  return exit_code;
}

plat::LResult main_window_proc(plat::Window* window, unsigned message, plat::WParam wparam,
                               plat::LParam lparam) {
  switch (message) {
    case plat::WM_DESTROY:
      // Only the main window's destruction posts the quit message that ends the loop.
      if (window == g_shell.window) plat::post_quit_message(0);
      break;
    case plat::WM_MOVE:
    case plat::WM_PAINT:
      // A move or repaint redraws the input picture and thumbs into the back buffer. Marking the
      // output first makes refresh_output decode and present even if nothing else changed.
      if (display_ready()) {
        mark_output_refresh();
        show_input_picture();
        draw_thumbs();
        refresh_output();
      }
      break;
    case plat::WM_MOUSEMOVE:
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONUP:
      // The button state comes from the wparam flag rather than the message kind, so plain mouse
      // moves keep it current too.
      g_shell.left_button_down = (wparam & plat::MK_LBUTTON) != 0;
      break;
    case plat::WM_COMMAND:
      handle_command(plat::low_word(wparam));
      break;
    case plat::WM_DROPFILES: {
      // The tool shows one picture: of several files dropped, the first.
      const std::vector<std::string> dropped = plat::take_dropped_files(window);
      if (!dropped.empty()) open_picture_path(dropped.front());
      break;
    }
    default:
      break;
  }
  // Every message, handled here or not, also goes to the default procedure.
  return plat::default_window_proc(window, message, wparam, lparam);
}

void idle_step() {
  g_shell.last_button = poll_buttons();
  // Ids outside 1..7, such as the initial -1, post nothing.
  if (g_shell.last_button >= 1 && g_shell.last_button <= 7)
    plat::post_message(g_shell.window, plat::WM_COMMAND,
                       plat::make_wparam(kButtonCommands[g_shell.last_button], 0), 0);
  poll_slider();
  refresh_output();
}

int run_loop_step(bool wait_when_empty) {
  if (g_shell.quit) {
    g_shell.last_step = StepEnded;
    return StepEnded;
  }
  plat::Message message;
  // The message is taken off the queue (the true argument), so each step handles at most one.
  if (plat::peek_message(message, true)) {
    if (message.message == plat::WM_QUIT) {
      g_shell.exit_code = static_cast<int>(message.wparam);
      g_shell.quit = true;
      g_shell.last_step = StepEnded;
    } else {
      // A message turned into an accelerator command is consumed. Every other message goes through
      // translate and dispatch, and so does every message when the window or accelerator table is
      // missing.
      if (!g_shell.window || !g_shell.accelerators ||
          !plat::translate_accelerator(g_shell.window, *g_shell.accelerators, message)) {
        plat::translate_message(message);
        plat::dispatch_message(message);
      }
      g_shell.last_step = StepHandled;
    }
  } else {
    // The idle step runs only on the first empty poll after a handled message. Further empty polls
    // wait without polling the buttons or slider again.
    if (g_shell.last_step == StepHandled) idle_step();
    g_shell.last_step = StepWaited;
    if (wait_when_empty) plat::wait_message();
  }
  const plat::Point cursor = plat::cursor_position();
  // The cursor is made relative to the client origin recorded at the last present. For example, a
  // cursor at (400, 300) with origin (100, 80) gives (300, 220).
  g_shell.pointer = {cursor.x - g_display.client_origin.x, cursor.y - g_display.client_origin.y};
  return g_shell.last_step;
}

void send_command(int command_id) {
  // send_message returns only after the command has run. Without a window nothing is sent.
  if (g_shell.window)
    plat::send_message(g_shell.window, plat::WM_COMMAND, plat::make_wparam(command_id, 0), 0);
}

}  // namespace dravik
