/*
 * Loads DeviceClock from the PC and recomputes its weekday, then OnTimer0 advances it one second
 * per call before running any SecondHook.
 */
#include "devices/organizer/app_clock.h"

#include "devices/common/date.h"

ClockTime DeviceClock = {2000, 1, 1, 0, 0, 0, 6};
SecondHookFunction SecondHook = nullptr;

void App_LoadClock() {
  Clock_LoadPcTime(&DeviceClock);
  DeviceClock.weekday = Date_Weekday(DeviceClock.year, DeviceClock.month, DeviceClock.day);
}

void OnTimer0() {
  Clock_TickSecond(&DeviceClock);
  if (SecondHook) SecondHook();
}
