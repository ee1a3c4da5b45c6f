// The device main: the palette, then one colour of the palette after another.
#include <atomic>
#include <cstring>

#include "devices/keyboard/pc.h"

uint8_t ScreenBuffer[PC_SCREEN_BYTES];

void Pc_FillScreen(uint8_t value) { std::memset(ScreenBuffer, value, sizeof ScreenBuffer); }

void Pc_Main() {
  // The ticks need no handler: each one only wakes this thread.
  Tarvo_StartTimer0();
  for (int index = 0; index < 256; ++index)
    Tarvo_SetLcdColor(int16_t(index), PcPalette[index][0], PcPalette[index][1],
                      PcPalette[index][2]);
  Tarvo_SetSpeed(50);
  Tarvo_UpdateScreen();
  Pc_FillScreen(0);
  // Any event wakes it: the tick, a face-key release, a PC key or character,
  // a pen sample. The first pass fills with colour 0 once more.
  for (int n = 0; n < PC_COLOUR_CHANGES; ++n) {
    Tarvo_WaitEvent();
    Pc_FillScreen(uint8_t(n % 256));
  }
  // Done: the last colour stays, and the main never waits again. Only a
  // system reset or the close ends this loop.
  static std::atomic<unsigned> spins{0};
  for (;;) spins.fetch_add(1, std::memory_order_relaxed);
}
