// Windows with a window procedure. A Window is an opaque handle owned by the
// layer: created by create_window(), destroyed by destroy_window() (which
// sends WM_DESTROY first). Every function here except those marked "any
// thread" must be called on the UI thread (the thread that made the window).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"

class QWidget;

namespace plat {

class Window;
class Surface;

using WindowProc = std::function<LResult(Window*, unsigned message, WParam, LParam)>;

enum class WindowStyle {
  Captioned,  // title bar, close and minimise boxes, fixed client size
  Skinned,    // no frame; shaped by set_window_mask(); moved by the program
};

struct WindowOptions {
  std::string title;           // UTF-8
  int client_width = 0;
  int client_height = 0;
  WindowStyle style = WindowStyle::Captioned;
  WindowProc proc;             // null: default_window_proc
  int icon_id = 0;             // icon resource (resources.h); 0 = none
};

// Creates the window hidden. The window belongs to the calling thread's queue.
Window* create_window(const WindowOptions& options);
// Sends WM_DESTROY, drops the window's queued messages and timers, and frees it.
void destroy_window(Window* window);
// True while the handle names a live window (any thread).
bool is_window(Window* window);

// WM_CLOSE destroys the window; every other message gives 0.
LResult default_window_proc(Window* window, unsigned message, WParam wparam, LParam lparam);

void set_window_proc(Window* window, WindowProc proc);
void show_window(Window* window, int show_command);  // SW_*
bool is_visible(Window* window);
bool is_minimized(Window* window);
void set_window_title(Window* window, const std::string& title);
std::string window_title(Window* window);

// Size of the client area (below the menu bar, if any).
Size client_size(Window* window);
void set_client_size(Window* window, int width, int height);
// Size of the whole window, frame and menu bar included, for a client area of
// the given size (what the window would need).
Size outer_size_for_client(Window* window, int client_width, int client_height);
// Moves the window so that its outer top-left corner is at (x, y) on screen.
void move_window(Window* window, int x, int y);
// Centres the window on the screen (clamped to the screen's top-left corner).
void center_window(Window* window);
// Top-left corner of the client area on screen; any thread.
Point client_origin_on_screen(Window* window);

// Skinned windows: the pixels of the client area that belong to the window
// (row-major, width x height, non-zero = inside). Input outside falls through.
struct PixelMask {
  int width = 0, height = 0;
  std::vector<uint8_t> inside;
};
void set_window_mask(Window* window, const PixelMask& mask);
// Whether a client point belongs to the window (true without a mask).
bool window_contains(Window* window, Point client_point);

// Size of the screen in pixels.
Size screen_size();

// Last cursor position on screen reported by a mouse event; any thread. Tests
// set it to drive code that reads the cursor.
Point cursor_position();
void set_cursor_position(Point screen_point);

// Copies a rectangle of a surface into the window's client area at `client_at`
// and has it repainted. The window shows the last picture presented until the
// next present. Any thread.
void present(Window* window, const Surface& surface, Rect source, Point client_at);
// The colour (0x00RRGGBB) last presented at a client pixel (for checks); any thread.
uint32_t presented_pixel(Window* window, Point client_point);

// The Qt widget of the client area, for code that draws with Qt directly and
// for tests that send it Qt events.
QWidget* client_widget(Window* window);
// The top-level Qt widget of the window.
QWidget* top_level_widget(Window* window);

}  // namespace plat
