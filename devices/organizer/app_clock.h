// The organizer's device clock and its once-a-second work.
#pragma once

#include "devices/common/clock_time.h"

using SecondHookFunction = void (*)();

// Loaded from the PC at start and after every reset, then advanced by OnTimer0.
extern ClockTime DeviceClock;

// Called once a second after the clock tick, when set (the test screen installs
// CalendarPanel here while it runs).
extern SecondHookFunction SecondHook;

// Loads DeviceClock from the PC's local time and sets its weekday.
void App_LoadClock();

// The timer-0 handler: one second on the device clock, then SecondHook.
void OnTimer0();

// Draws date, time, solar term, lunar date and cycle year of DeviceClock.
void CalendarPanel();
