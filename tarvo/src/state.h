// The library's process-wide record and the internal operations the source
// files share. One record per run; RunSimulator makes a fresh one.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gui/menus.h"
#include "platform/gui/surface.h"
#include "platform/thread/semaphore.h"
#include "platform/thread/thread.h"
#include "tarvo/include/tarvo.h"

// A registered face key.
struct TarvoKey {
  int code = 0;
  int pressed = 0;
  TarvoRect up{}, down{}, face{}, hit{};
  std::vector<uint8_t> shape;  // face-rectangle sized, row-major, non-zero = clickable
};

// One queued picture copy (key images), drawn by the next refresh.
struct TarvoBlit {
  const TarvoRect* dest = nullptr;
  plat::Surface* dest_surface = nullptr;
  const TarvoRect* source = nullptr;
  plat::Surface* source_surface = nullptr;
  uint8_t color_key = 0;
};

inline constexpr int TARVO_BLIT_SLOTS = 16;

// What an LCD showed when it was last drawn: its format, the colours of its
// pixel values then, and a copy of its frame buffer. A refresh draws an LCD
// again only when one of these changed.
struct TarvoLcdSeen {
  bool valid = false;
  TarvoLcd lcd{};                   // frame_buffer points into `frame`
  const uint8_t* source = nullptr;  // the device's frame buffer it was copied from
  std::vector<uint8_t> frame;
};

// One run's state, in parts by owner. "Window thread" is the UI thread that
// runs the message loop (RunSimulator's caller); "device thread" runs
// the program's main; the tick thread refreshes at the set speed.
struct TarvoState {
  // What the description calls of Tarvo_Init say, completed by StartUp.
  // Written by the window thread before any other thread starts; read by every
  // thread after that and never written again, except the LCD colour tables
  // (Tarvo_SetLcdColor and Tarvo_SetLcd2Color, from whichever thread the
  // program calls them on; the refresh reads them).
  struct Description {
    int window_width = 0, window_height = 0, caption = 0;
    const char* title = nullptr;
    const char* face_name = nullptr;
    const char* button_name = nullptr;
    TarvoLcd lcd[2]{};
    TarvoRect pen_area{};  // x, y, and (after start) the shown size
    int pen_width = 0, pen_height = 0, pen_zoom = 0;
    TarvoRect face_rect{};
    std::vector<TarvoKeyDecl> key_decls;
    bool key_table_made = false;
    int icon_id = 0;
    int menu_bar = 0;
  } desc;

  // What crosses threads: each one an atomic, written and read by the threads named.
  struct Shared {
    // Settings and handlers the program may change at any time, from its
    // Tarvo_Init (window thread) or its main (device thread); read where they
    // are used: the window thread (click, menus, hook, key and pen handlers,
    // timer handlers), the device thread (main), the tick thread (period).
    std::atomic<int> click_sound{0};
    std::atomic<int> click_on{0};
    std::atomic<const std::vector<plat::MenuItem>*> popup_menu{nullptr};
    std::atomic<const plat::AcceleratorTable*> accelerators{nullptr};
    std::atomic<TarvoMessageHook> hook{nullptr};
    std::atomic<TarvoCallback> device_main{nullptr};
    std::atomic<TarvoCallback> timer_handler[4]{};
    std::atomic<TarvoCallback> key_handler{nullptr};
    std::atomic<TarvoCallback> pen_handler{nullptr};
    std::atomic<int> period{0};

    // Thread states: each thread writes its own, the others read them and the
    // window thread sets them when it starts or ends a thread.
    std::atomic<int16_t> tick_state{0};    // 1 running, 0 suspended, -1 ended
    std::atomic<int16_t> device_state{0};  // 1 running, 0 waiting, -1 ended
    // A wake-up that came while the device thread was running, kept for its next
    // wait: the event may have come after the main last looked at its inputs.
    std::atomic<bool> wake_pending{false};
    // Counts the device main's waits for events and the events it takes itself
    // (device thread); the script driver (window thread) goes on once it moves.
    std::atomic<unsigned> device_progress{0};
    // Set by the window thread at close or by Tarvo_Exit (any thread).
    std::atomic<int16_t> quitting{0};
    // Tarvo_Reset (device thread) asks, the window thread carries it out.
    std::atomic<int> reset_requested{0};
    // A refresh is due: set by Tarvo_UpdateScreen, each tick and key drawing;
    // the refresh clears it.
    std::atomic<int16_t> dirty{0};
    // Refreshes begun and done (refreshing thread), for a capture (window
    // thread) that waits for one.
    std::atomic<unsigned> refresh_starts{0}, refreshes{0};
    // The current device thread, published by the window thread that starts it.
    std::atomic<plat::Thread*> device_thread{nullptr};
    // Made and closed by the window thread; null before and after.
    std::atomic<plat::Window*> window{nullptr};

    // Input for the device: written by the window thread, read (and the
    // latches cleared) by the device thread's Tarvo_GetKey, Tarvo_GetChar and
    // Tarvo_GetPen.
    std::atomic<int16_t> pen_state{0}, pen_x{0}, pen_y{0};
    std::atomic<int16_t> key_latch{-1};
    std::atomic<int16_t> char_latch{-1};
    // The face's origin on the screen: moved by the window thread's dragging,
    // read by the refresh.
    std::atomic<int> origin_x{0}, origin_y{0};
  } shared;

  // Drawing: surfaces and the queues that feed the refresh. Made by the
  // window thread before the other threads start and released after they
  // end; in between each thread that draws holds the lock named.
  struct Drawing {
    std::unique_ptr<plat::Semaphore> surface_lock;        // held by a refresh, sprite draw, capture
    bool drawing_ready = false;                           // set at start, cleared at release
    std::unique_ptr<plat::Surface> face;                  // surface lock
    std::unique_ptr<plat::Surface> work;                  // surface lock
    std::unique_ptr<plat::Surface> button;                // read only after start
    std::vector<std::unique_ptr<plat::Surface>> sprites;  // sprites_mutex (device thread loads)
    std::mutex sprites_mutex;
    std::vector<uint8_t> presented;  // the face as last handed to the window; surface lock
    // Face rectangles drawn since the last refresh (keys, sprites, LCDs),
    // which it hands to the window; surface lock.
    std::vector<TarvoRect> changed;
    TarvoLcdSeen lcd_seen[2];  // surface lock
    // The face rectangles the latest refresh handed to the window (none when
    // nothing had changed), for checks; surface lock.
    std::vector<TarvoRect> last_presented;
    // Key images queued by the window thread, drawn by the next refresh.
    TarvoBlit blits[TARVO_BLIT_SLOTS];  // with the head and tail: blit_mutex
    int16_t blit_head = 0, blit_tail = 0;
    std::mutex blit_mutex;
  } drawing;

  // The window thread's own: the threads it starts and ends, the face keys,
  // the pointer and character state of its message handling, dragging.
  struct Window {
    // Made at start, ended at close; in between the device thread's
    // Tarvo_UpdateScreen and Tarvo_SetSpeed resume it through this pointer.
    std::unique_ptr<plat::Thread> tick_thread;
    std::vector<std::unique_ptr<plat::Thread>> device_threads;  // the current one last
    int exit_code = 0;
    std::vector<TarvoKey> keys;  // room for TARVO_MAX_KEYS, so pointers stay put
    int left_button = 0;
    plat::Point cursor_on_face{};
    int16_t last_pen_state = 0;
    bool lead_pending = false;
    uint8_t lead_byte = 0;
    int last_left = 0;
    TarvoKey* current_key = nullptr;
    unsigned idle_passes = 0;  // passes that found the queue empty
    int16_t dragging = 0;
    plat::Point grab{};
  } ui;

  // The device program's ROM: loaded by Tarvo_LoadRom on the thread the
  // program calls it from (its Tarvo_Init, on the window thread before the
  // device thread starts, or its main); freed by the window thread at close,
  // after the device thread has ended.
  struct Device {
    uint8_t* rom = nullptr;
    std::vector<uint8_t*> old_roms;
  } device;
};

extern TarvoState* g_tarvo;

namespace tarvo::detail {

// ---- start-up and threads (startup.cpp, threads.cpp) ----
bool StartUp();
void ShutDown();
bool StartThreads();
void StartDeviceThread(plat::Priority priority);
void CarryOutReset();
void CallHandler(const std::atomic<TarvoCallback>& handler);
// Counts a key, character or pen read when the device main makes it itself.
void NoteDeviceTake();

// ---- surfaces and refresh (lcd.cpp, refresh.cpp) ----
bool SetUpSurfaces();
void ReleaseSurfaces();
void FillDefaultColors(TarvoLcd& lcd);
uint32_t PixelValue(const TarvoLcd& lcd, int x, int y);
void ConvertLcd(const TarvoLcd& lcd, plat::Surface& work);
bool TakeLcdFrame(const TarvoLcd& lcd, TarvoLcdSeen& seen);
void Refresh();
void Blit(const TarvoRect* dest, plat::Surface* dest_surface, const TarvoRect* source,
          plat::Surface* source_surface, bool color_key);
void QueueBlit(const TarvoBlit& blit);
bool TakeBlit(TarvoBlit& blit);
bool LockSurfaces();
void UnlockSurfaces();

// ---- skin (skin.cpp) ----
void BuildFace();
void BuildWindowShape();
void RegisterKeys();
void DrawKey(TarvoKey& key);
bool KeyContains(const TarvoKey& key, plat::Point face_point);
void DragStart(plat::Point client_point);
void DragStep();

// ---- input (input.cpp) ----
plat::LResult WindowProc(plat::Window* window, unsigned message, plat::WParam wparam,
                         plat::LParam lparam);
int MessageLoopPass(int wait_when_idle);
void AssembleChar(uint8_t byte);
int16_t FaceKeyPass();

// ---- timers, sound (timers.cpp) ----
void DispatchTimer(plat::WParam id);
void StopAllTimers();
void PlayClick();

}  // namespace tarvo::detail
