// Tarvo: the handheld simulator library. A device program links it, supplies
// Tarvo_Init (the device description) and a device main, and runs on the PC as
// if on the handheld. The library owns the program's entry point.
//
// Threads: Tarvo_Init, the handlers and the message hook run on the UI thread;
// the device main runs on the device thread and sleeps in Tarvo_WaitEvent
// until the library wakes it after an event. The screen is refreshed by the
// tick thread.
//
// Strings and frame buffers handed to the library are kept by pointer, never
// copied: they must live as long as the program (literals and static arrays).
#pragma once
#include <cstdint>

#include "platform/gui/geometry.h"
#include "platform/gui/messages.h"

namespace plat {
class Surface;
}

// ---- Types -----------------------------------------------------------------

// The device main and every handler.
typedef void (*TarvoCallback)();

// The simulator window, as message hooks get it. The platform layer's window
// functions (show_window, message_box, dialog_box ...) take it.
typedef plat::Window* TarvoWindow;

// The device program's view of window messages: called on the UI thread for
// every message of the simulator window but WM_CLOSE, after the library's own
// handling. Its result is ignored.
typedef plat::LResult (*TarvoMessageHook)(TarvoWindow window, unsigned message,
                                          plat::WParam wparam, plat::LParam lparam);

// An off-screen picture loaded by Tarvo_LoadSprite.
typedef plat::Surface TarvoSurface;

// A rectangle: left, top, and the edges just past the right and bottom pixels.
typedef plat::Rect TarvoRect;

// The handle of the running program, for resource look-ups.
typedef const void* TarvoInstance;

// One simulated LCD.
struct TarvoLcd {
  int x, y;            // top-left corner on the face
  int width, height;   // frame buffer size; doubled at start when zoom is set
  int zoom;            // 0 or 1: every LCD pixel shown as a 2 x 2 block
  int scan_mode;       // 0 rows, 1 columns, 2 byte-vertical bands
  int depth;           // bits per pixel: 1, 2, 4 or 8
  uint8_t* frame_buffer;
  uint32_t colors[256];  // shown colour of each pixel value (surface pixel values)
  TarvoRect dest;        // on the face: (x, y, x + shown width, y + shown height)
};

// One face key as declared with Tarvo_AddKey.
struct TarvoKeyDecl {
  int x, y;            // top-left corner on the face
  int up_x, up_y;      // released image in the button bitmap
  int down_x, down_y;  // pressed image in the button bitmap
  int width, height;
  int code;            // reported when the key is clicked; -1 is reserved
};

// ---- Constants ---------------------------------------------------------------

// Private message of the simulator window that carries out a system reset.
inline constexpr unsigned TARVO_MSG_RESET = 0x7FFF;
// Room of the key table.
inline constexpr int TARVO_MAX_KEYS = 300;
// Period of timer 0.
inline constexpr int TARVO_TIMER0_PERIOD = 1000;

// ---- Supplied by the device program -------------------------------------------

// Describes the device with the description calls below. Called once, on the
// UI thread, before the window exists; a system reset does not call it again.
void Tarvo_Init();

// ---- Description (from Tarvo_Init) ---------------------------------------------

void Tarvo_SetWindow(int width, int height, int caption, const char* title);
void Tarvo_SetFaceBitmap(const char* name);
void Tarvo_SetButtonBitmap(const char* name);
void Tarvo_SetLcd(int x, int y, int width, int height, int zoom, int scan_mode, int depth,
                  uint8_t* frame_buffer);
void Tarvo_SetLcd2(int x, int y, int width, int height, int zoom, int scan_mode, int depth,
                   uint8_t* frame_buffer);
void Tarvo_SetPenArea(int x, int y, int width, int height, int zoom);
void Tarvo_AddKey(int x, int y, int up_x, int up_y, int down_x, int down_y, int width,
                  int height, int code);
void Tarvo_SetClickSound(int sound_id);
void Tarvo_EnableClickSound(int16_t on);
void Tarvo_SetIcon(int icon_id);
void Tarvo_SetPopupMenu(int menu_id);
void Tarvo_SetMenuBar(int menu_id);
void Tarvo_SetAccelerators(int accelerator_id);
void Tarvo_SetMessageHook(TarvoMessageHook hook);
void Tarvo_SetMain(TarvoCallback main);
// Speed 1..99 refreshes every 100 - speed ms (above 99 counts as 99); 0 or less
// refreshes on request only. The default is 50. Also at run time.
void Tarvo_SetSpeed(int16_t speed);
// Reads the ROM file into a zero-filled buffer of `size` bytes that lives until
// the window closes. Looks in the current folder, its parent, then the
// program's own folder. Null when it cannot (after a message, and the
// simulator closes).
uint8_t* Tarvo_LoadRom(unsigned size, const char* file_name);

// ---- Run time -----------------------------------------------------------------

// Timers: handlers run on the UI thread; every tick wakes the device thread,
// with or without a handler. Start calls need the window (device main).
void Tarvo_SetTimer0Handler(TarvoCallback handler);
void Tarvo_SetTimer1Handler(TarvoCallback handler);
void Tarvo_SetTimer2Handler(TarvoCallback handler);
void Tarvo_SetTimer3Handler(TarvoCallback handler);
void Tarvo_StartTimer0();  // one tick a second
void Tarvo_StartTimer1(int16_t period_ms);
void Tarvo_StartTimer2(int16_t period_ms);
void Tarvo_StartTimer3(int16_t period_ms);
void Tarvo_StopTimer0();
void Tarvo_StopTimer1();
void Tarvo_StopTimer2();
void Tarvo_StopTimer3();

// Input. The key handler is called on a face-key release, a PC key-down and a
// PC character; the pen handler on pen down, while down, and on pen up.
void Tarvo_SetKeyHandler(TarvoCallback handler);
void Tarvo_SetPenHandler(TarvoCallback handler);
// The latched face-key code, or -1; the latch is cleared.
int16_t Tarvo_GetKey();
// The latched PC character, or -1; the latch is cleared. One byte (CR comes as
// 10), or a GB2312 character as lead byte + 256 x trail byte.
int16_t Tarvo_GetChar();
// Pen state (1 down, 0 up) and position in pen-area pixels.
void Tarvo_GetPen(int16_t* state, int16_t* x, int16_t* y);

// Device thread only: sleeps until the next event, or returns at once for an
// event that came since the thread last woke (while it ran). Does not return
// when the simulator closes or resets.
void Tarvo_WaitEvent();
// Wakes the device thread when it waits; while it runs, its next wait returns
// at once. Any thread.
void Tarvo_WakeDevice();
// Asks for a refresh of the screen; any thread.
void Tarvo_UpdateScreen();

// Colour of pixel value `index` of LCD 1 / LCD 2. Ignored before the window
// exists and for an index outside 0..255.
void Tarvo_SetLcdColor(int16_t index, int red, int green, int blue);
void Tarvo_SetLcd2Color(int16_t index, int red, int green, int blue);

// System reset: ends the device main and starts it anew after 200 ms, with
// timers stopped and handlers cleared. Called by the device main it does not
// return.
void Tarvo_Reset();
// Closes the simulator; any thread, also inside Tarvo_Init.
void Tarvo_Exit();

TarvoInstance Tarvo_GetInstance();
// The simulator window; null before it exists.
TarvoWindow Tarvo_GetWindow();

// Sprites: a bitmap by name (embedded resource, then file) in an off-screen
// surface with black as its transparent colour; null when it cannot be loaded.
TarvoSurface* Tarvo_LoadSprite(const char* name);
// Copies `source` of the sprite onto `destination` of the face, leaving black
// out when `transparent` is non-zero. Shown with the next refresh.
void Tarvo_DrawSprite(const TarvoRect* destination, const TarvoRect* source,
                      TarvoSurface* sprite, int transparent);
