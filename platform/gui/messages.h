// Window messages: their numbers, the flags they carry and the record the
// message queue holds. The numbers are the ones device programs and their hooks
// test, so they keep these exact values.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

class Window;

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

// Message numbers.
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;       // lParam: client origin on screen (x low, y high)
inline constexpr unsigned WM_SIZE = 0x0005;       // wParam: SIZE_*; lParam: client width low, height high
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;       // wParam: exit code
inline constexpr unsigned WM_DRAWITEM = 0x002B;   // wParam: control id; lParam: DrawItemInfo*
inline constexpr unsigned WM_KEYDOWN = 0x0100;    // wParam: virtual key
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;       // wParam: one byte of GBK text
inline constexpr unsigned WM_INITDIALOG = 0x0110; // lParam: the dialog's init parameter
inline constexpr unsigned WM_COMMAND = 0x0111;    // 273; wParam: id low word, notification high word
inline constexpr unsigned WM_TIMER = 0x0113;      // wParam: timer id
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;  // wParam: MK_* flags; lParam: client x low, y high
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_MBUTTONDOWN = 0x0207;
inline constexpr unsigned WM_MBUTTONUP = 0x0208;
inline constexpr unsigned WM_USER = 0x0400;       // first number free for a window's own use
inline constexpr unsigned WM_PRIVATE_LAST = 0x7FFF;  // last one (the simulator's reset request)

// Mouse and modifier state in the wParam of mouse messages.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// WM_SIZE kinds.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;

// Notifications in the high word of WM_COMMAND from controls.
inline constexpr unsigned BN_CLICKED = 0;
inline constexpr unsigned CBN_SELCHANGE = 1;

// Results of dialogs and message boxes, and the command Escape sends a dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Virtual-key codes in WM_KEYDOWN. Letters and digits are their upper-case
// ASCII codes ('A' = 0x41, '0' = 0x30).
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;  // Alt
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_F1 = 0x70;  // F2..F12 follow

// Modifier state recorded with every input message (Message::modifiers).
inline constexpr unsigned MOD_SHIFT = 0x1;
inline constexpr unsigned MOD_CONTROL = 0x2;
inline constexpr unsigned MOD_ALT = 0x4;

// Show commands for show_window().
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// One queued message.
struct Message {
  Window* window = nullptr;  // null for a message to the thread (WM_QUIT)
  unsigned message = WM_NULL;
  WParam wparam = 0;
  LParam lparam = 0;
  unsigned modifiers = 0;    // MOD_* at the time of an input message
  std::string text;          // WM_KEYDOWN: the GBK bytes the key types (translate_message posts them)
};

// Packing of two 16-bit values, as mouse and size messages carry them.
inline constexpr LParam make_lparam(int low, int high) {
  return static_cast<LParam>(static_cast<uint32_t>(static_cast<uint16_t>(low)) |
                             (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16));
}
inline constexpr WParam make_wparam(int low, int high) {
  return static_cast<WParam>(make_lparam(low, high)) & 0xFFFFFFFFu;
}
inline constexpr int low_word(uintptr_t value) { return static_cast<int>(value & 0xFFFF); }
inline constexpr int high_word(uintptr_t value) { return static_cast<int>((value >> 16) & 0xFFFF); }
// The signed coordinates of a packed point.
inline constexpr int x_of(LParam lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
inline constexpr int y_of(LParam lparam) { return static_cast<int16_t>((lparam >> 16) & 0xFFFF); }

}  // namespace plat
