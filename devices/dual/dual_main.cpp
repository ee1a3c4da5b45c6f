/*
 * Runs the clamshell device. Dual_Main loads the clock, installs the timer and key handlers, and
 * sets both LCDs' colours. It then clears both displays and loops: it drains the event ring,
 * drawing on the small display, then calls Tarvo_WaitEvent. The clock is the only state shared
 * across threads outside the ring, and it lives behind DualClockLock.
 */
#include <cstdio>
#include <cstring>
#include <mutex>

#include "devices/common/clock_time.h"
#include "devices/dual/dual.h"
#include "devices/dual/dual_event.h"
#include "devices/dual/key_picture.h"
#include "devices/dual/mono.h"

namespace {

// The clock is advanced on the window thread and read by the main.
ClockTime DualClock;
// The timer handler writes DualClock while the main reads it. Taking a whole copy under the lock
// keeps a drawn line from mixing two different seconds.
std::mutex DualClockLock;

// "Tarvo演示！", "%d月%d日%d:%d:%d" in GBK.
const char DUAL_GREETING[] = "Tarvo\xD1\xDD\xCA\xBE\xA3\xA1";
// The fields carry no zero padding, so five past nine shows its minute as 5.
const char DUAL_CLOCK_FORMAT[] = "%d\xD4\xC2%d\xC8\xD5%d:%d:%d";

void Dual_DrawClockLine() {
  ClockTime now;
  {
    std::lock_guard lock(DualClockLock);
    now = DualClock;
  }
  char line[64];
  std::snprintf(line, sizeof line, DUAL_CLOCK_FORMAT, now.month, now.day, now.hour, now.minute,
                now.second);
  // Row 20 lies below the 16-pixel line that the greeting, key reports and typed characters use.
  Mono_DrawText(0, 20, line);
}

void Dual_DrawKeyReport(int16_t code) {
  // KeyPicture is 112 x 48, which covers the whole small display and so erases the clock line
  // until the next tick redraws it.
  Mono_DrawImage(0, 0, KeyPicture);
  char line[32];
  // For example, code 25 draws "Key25 press" starting at x 16.
  std::snprintf(line, sizeof line, "Key%d press", code);
  Mono_DrawText(16, 0, line);
}

}  // namespace

void Dual_OnTimer0() {
  {
    std::lock_guard lock(DualClockLock);
    Clock_TickSecond(&DualClock);
  }
  const AppEvent tick = {EV_TICK, 0, 0, 0};
  DualEvent_Push(&tick);
}

void Dual_OnKey() { Key_CollectEvents(Tarvo_GetKey, Tarvo_GetChar, DualEvent_Push); }

void Dual_Main() {
  {
    std::lock_guard lock(DualClockLock);
    // The clock is loaded before the timer starts, so the first tick advances the PC time rather
    // than an empty clock.
    Clock_LoadPcTime(&DualClock);
  }
  Tarvo_StartTimer0();
  Tarvo_SetTimer0Handler(Dual_OnTimer0);
  Tarvo_SetKeyHandler(Dual_OnKey);

  Tarvo_SetLcdColor(0, 143, 194, 92);
  Tarvo_SetLcdColor(1, 12, 12, 12);
  Tarvo_SetLcd2Color(0, 133, 184, 82);
  Tarvo_SetLcd2Color(1, 12, 12, 12);

  // MainLcdBuffer is cleared here and nothing in this program draws on it afterwards.
  std::memset(MainLcdBuffer, 0, sizeof MainLcdBuffer);
  std::memset(SubLcdBuffer, 0, sizeof SubLcdBuffer);
  Mono_DrawText(0, 0, DUAL_GREETING);

  for (;;) {
    AppEvent event;
    // Every queued event is drained before the loop waits again.
    while (DualEvent_Pop(&event)) {
      switch (event.type) {
        case EV_TICK: Dual_DrawClockLine(); break;
        case EV_KEY: Dual_DrawKeyReport(event.x); break;
        case EV_CHAR: Mono_DrawChar(0, 0, event.x); break;
        default: break;
      }
    }
    Tarvo_WaitEvent();
  }
}
