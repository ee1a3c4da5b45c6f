// HelloDevice: the smallest useful device program, the example of
// docs/device-programs.md.
//
// A captioned window with one LCD of 64 x 32 pixels at 1 bit per pixel and the
// pen area over it. The device main waits for events and draws what it gets:
//   a digit d typed on the PC keyboard: column band d (8 pixels wide) black
//   'c': the LCD cleared
//   pen down: the pixel under the pen black
// Right click: a popup menu with Exit.
#include <atomic>
#include <cstring>

#include "platform/gui/resources.h"
#include "tarvo/include/tarvo.h"

namespace {

constexpr int kWidth = 64, kHeight = 32;
uint8_t g_lcd[kWidth / 8 * kHeight];  // rows of bytes, leftmost pixel in bit 7

// Events go from the handlers (UI thread) to the device main (device thread)
// through a small ring with atomic ends.
struct Event {
  int kind, a, b;  // kind 1: character a; kind 2: pen at (a, b)
};
Event g_ring[64];
std::atomic<int> g_head{0}, g_tail{0};

void Hello_Push(Event e) {
  const int next = (g_head + 1) % 64;
  if (next == g_tail) return;  // full: drop, as a device's ring would
  g_ring[g_head] = e;
  g_head = next;
}

void Hello_OnKey() {
  const int16_t c = Tarvo_GetChar();
  if (c != -1) Hello_Push({1, c, 0});
  Tarvo_GetKey();  // no face keys on this device
}

void Hello_OnPen() {
  int16_t state = 0, x = 0, y = 0;
  Tarvo_GetPen(&state, &x, &y);
  if (state) Hello_Push({2, x, y});
}

void Hello_SetPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  g_lcd[y * (kWidth / 8) + x / 8] |= uint8_t(0x80 >> (x % 8));
}

void Hello_Main() {
  std::memset(g_lcd, 0, sizeof g_lcd);
  g_head = 0;
  g_tail = 0;
  Tarvo_SetKeyHandler(Hello_OnKey);
  Tarvo_SetPenHandler(Hello_OnPen);
  Tarvo_UpdateScreen();
  for (;;) {
    while (g_head == g_tail) Tarvo_WaitEvent();
    const Event e = g_ring[g_tail.load()];
    g_tail = (g_tail + 1) % 64;
    if (e.kind == 1 && e.a >= '0' && e.a <= '7') {
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < 8; ++x) Hello_SetPixel((e.a - '0') * 8 + x, y);
    } else if (e.kind == 1 && e.a == 'c') {
      std::memset(g_lcd, 0, sizeof g_lcd);
    } else if (e.kind == 2) {
      Hello_SetPixel(e.a, e.b);
    }
    Tarvo_UpdateScreen();
  }
}

plat::LResult Hello_OnMessage(TarvoWindow, unsigned message, plat::WParam wparam, plat::LParam) {
  if (message == plat::WM_COMMAND && plat::low_word(wparam) == 40001) Tarvo_Exit();
  return 0;
}

plat::ResourceRegistration g_menu([] {
  plat::register_menu(
      101, {plat::MenuItem::popup("Device", {plat::MenuItem::command("&Exit", 40001)})});
});

}  // namespace

void Tarvo_Init() {
  Tarvo_SetWindow(96, 64, 1, "HelloDevice");
  Tarvo_SetLcd(16, 16, kWidth, kHeight, 0, 0, 1, g_lcd);
  Tarvo_SetPenArea(16, 16, kWidth, kHeight, 0);
  Tarvo_SetPopupMenu(101);
  Tarvo_SetMessageHook(Hello_OnMessage);
  Tarvo_SetMain(Hello_Main);
  Tarvo_SetSpeed(0);  // refresh on request only: what a test sees is what the main drew
}
