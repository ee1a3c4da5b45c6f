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

struct TarvoState {
  // ---- Configuration (Tarvo_Init) ----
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
  std::atomic<int> click_sound{0};
  std::atomic<int> click_on{0};
  int icon_id = 0;
  int menu_bar = 0;
  std::atomic<const std::vector<plat::MenuItem>*> popup_menu{nullptr};
  std::atomic<const plat::AcceleratorTable*> accelerators{nullptr};
  std::atomic<TarvoMessageHook> hook{nullptr};
  std::atomic<TarvoCallback> device_main{nullptr};
  std::atomic<TarvoCallback> timer_handler[4]{};
  std::atomic<TarvoCallback> key_handler{nullptr};
  std::atomic<TarvoCallback> pen_handler{nullptr};
  std::atomic<int> period{0};
  uint8_t* rom = nullptr;
  std::vector<uint8_t*> old_roms;

  // ---- Threads ----
  std::atomic<int16_t> tick_state{0};    // 1 running, 0 suspended, -1 ended
  std::atomic<int16_t> device_state{0};  // 1 running, 0 waiting, -1 ended
  // Counts the device main's waits for events and the events it takes itself:
  // the script driver goes on once it moves.
  std::atomic<unsigned> device_progress{0};
  std::atomic<int16_t> quitting{0};
  std::atomic<int> reset_requested{0};
  std::atomic<int16_t> dirty{0};
  // Refreshes begun and done, for a capture that waits for one.
  std::atomic<unsigned> refresh_starts{0}, refreshes{0};
  std::unique_ptr<plat::Thread> tick_thread;
  std::atomic<plat::Thread*> device_thread{nullptr};
  std::vector<std::unique_ptr<plat::Thread>> device_threads;  // the current one last
  std::unique_ptr<plat::Semaphore> surface_lock;
  int exit_code = 0;
  std::atomic<plat::Window*> window{nullptr};
  bool drawing_ready = false;

  // ---- Surfaces ----
  std::unique_ptr<plat::Surface> face;
  std::unique_ptr<plat::Surface> work;
  std::unique_ptr<plat::Surface> button;
  std::vector<std::unique_ptr<plat::Surface>> sprites;
  std::mutex sprites_mutex;
  std::vector<uint8_t> presented;  // the face as last handed to the window

  // ---- Blit queue ----
  TarvoBlit blits[TARVO_BLIT_SLOTS];
  int16_t blit_head = 0, blit_tail = 0;
  std::mutex blit_mutex;

  // ---- Keys ----
  std::vector<TarvoKey> keys;  // room for TARVO_MAX_KEYS, so pointers stay put

  // ---- Input ----
  int left_button = 0;
  plat::Point cursor_on_face{};
  std::atomic<int16_t> pen_state{0}, pen_x{0}, pen_y{0};
  int16_t last_pen_state = 0;
  std::atomic<int16_t> key_latch{-1};
  std::atomic<int16_t> char_latch{-1};
  bool lead_pending = false;
  uint8_t lead_byte = 0;
  int last_left = 0;
  TarvoKey* current_key = nullptr;
  unsigned idle_passes = 0;  // passes that found the queue empty

  // ---- Dragging ----
  int16_t dragging = 0;
  plat::Point grab{};
  std::atomic<int> origin_x{0}, origin_y{0};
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
