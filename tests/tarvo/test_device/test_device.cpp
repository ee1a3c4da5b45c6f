// Tarvo_TestDevice: a small device program for scripted runs of the library.
//
// Face 120 x 100 (skinned), LCD 1 of 32 x 16 pixels at 1 bit per pixel at
// (20, 20), the pen area over the LCD, two face keys (codes 1 and 2 at (20, 60)
// and (60, 60)), click sound 201, popup menu 104 (40001 exit, 40005 reset).
// The device main draws what it gets:
//   key 1: the left half of the LCD black;  key 2: the right half black
//   character 'c': the LCD cleared;  pen down: the pixel under the pen black
// With TEST_DEVICE_SPIN set the main computes for ever instead; with
// TEST_DEVICE_EXIT_AFTER_PEN=N the program ends itself at the Nth pen report
// (a change of the pen's state, or a sample with the pen down); with
// TEST_DEVICE_DRAW_DELAY_MS=N it computes N ms before drawing each event (a
// program whose screen changes a while after the input).
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/gui/resources.h"
#include "tarvo/include/tarvo.h"

namespace {

uint8_t g_lcd[4 * 16];  // 32 x 16, 1 bit, rows

struct Event {
  int kind, a, b;
};
Event g_queue[64];
std::atomic<int> g_head{0}, g_tail{0};

void Push(int kind, int a, int b) {
  const int next = (g_head + 1) % 64;
  if (next == g_tail) return;
  g_queue[g_head] = {kind, a, b};
  g_head = next;
}

void OnKey() {
  const int16_t key = Tarvo_GetKey();
  if (key != -1) Push(1, key, 0);
  const int16_t c = Tarvo_GetChar();
  if (c != -1) Push(2, c, 0);
}

int g_exit_after_pen = 0;  // 0: never

void OnPen() {
  int16_t state = 0, x = 0, y = 0;
  Tarvo_GetPen(&state, &x, &y);
  if (state) Push(3, x, y);
  static int reports = 0;
  if (g_exit_after_pen > 0 && ++reports == g_exit_after_pen) Tarvo_Exit();
}

void SetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= 32 || y >= 16) return;
  g_lcd[y * 4 + x / 8] |= uint8_t(0x80 >> (x % 8));
}

plat::LResult OnMessage(TarvoWindow, unsigned message, plat::WParam wparam, plat::LParam) {
  if (message != plat::WM_COMMAND) return 0;
  switch (plat::low_word(wparam)) {
    case 40001: Tarvo_Exit(); break;
    case 40005: Tarvo_Reset(); break;
    default: break;
  }
  return 0;
}

void Main() {
  if (std::getenv("TEST_DEVICE_SPIN") != nullptr) {
    static std::atomic<unsigned long> n{0};
    for (;;) n.fetch_add(1, std::memory_order_relaxed);
  }
  std::memset(g_lcd, 0, sizeof g_lcd);
  g_head = 0;
  g_tail = 0;
  Tarvo_SetKeyHandler(OnKey);
  Tarvo_SetPenHandler(OnPen);
  Tarvo_UpdateScreen();
  for (;;) {
    while (g_head == g_tail) Tarvo_WaitEvent();
    const Event e = g_queue[g_tail.load()];
    g_tail = (g_tail + 1) % 64;
    if (const char* delay = std::getenv("TEST_DEVICE_DRAW_DELAY_MS")) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(delay));
      while (std::chrono::steady_clock::now() < until) {}
    }
    if (e.kind == 1) {
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) SetPixel(e.a == 1 ? x : 16 + x, y);
    } else if (e.kind == 2 && e.a == 'c') {
      std::memset(g_lcd, 0, sizeof g_lcd);
    } else if (e.kind == 3) {
      SetPixel(e.a, e.b);
    }
    Tarvo_UpdateScreen();
  }
}

plat::ResourceRegistration g_menu([] {
  plat::register_menu(104, {plat::MenuItem::popup("PopMenu", {
                                plat::MenuItem::command("&Exit", 40001),
                                plat::MenuItem::command("系统复位(&R)", 40005),
                            })});
});

}  // namespace

void Tarvo_Init() {
  Tarvo_SetFaceBitmap("IDB_TESTFACE");
  Tarvo_SetButtonBitmap("IDB_TESTKEYS");
  Tarvo_SetClickSound(201);
  Tarvo_EnableClickSound(1);
  Tarvo_SetMessageHook(OnMessage);
  Tarvo_SetMain(Main);
  Tarvo_SetWindow(120, 100, 0, "TestDevice");
  Tarvo_SetLcd(20, 20, 32, 16, 0, 0, 1, g_lcd);
  Tarvo_SetPenArea(20, 20, 32, 16, 0);
  Tarvo_AddKey(20, 60, 0, 0, 16, 0, 16, 16, 1);
  Tarvo_AddKey(60, 60, 0, 0, 16, 0, 16, 16, 2);
  Tarvo_SetPopupMenu(104);
  if (const char* rom = std::getenv("TEST_DEVICE_ROM")) Tarvo_LoadRom(16, rom);
  if (const char* n = std::getenv("TEST_DEVICE_EXIT_AFTER_PEN")) g_exit_after_pen = std::atoi(n);
}
