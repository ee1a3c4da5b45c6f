// The few simulator services the organizer's plain logic calls: waiting for the
// next event and the caret's blink timer. The program's init code points them at
// the simulator's functions; tests point them at their own. A null entry does nothing.
#pragma once
#include <cstdint>

using DeviceCallback = void (*)();

struct DeviceServices {
  DeviceCallback waitEvent;                           // sleep until the next handler call
  void (*startTimer1)(int16_t periodMs);              // start timer 1
  void (*setTimer1Handler)(DeviceCallback handler);   // its handler
  DeviceCallback stopTimer1;                          // stop timer 1
};

extern DeviceServices g_services;

void Device_WaitEvent();
void Device_StartTimer1(int16_t periodMs, DeviceCallback handler);
void Device_StopTimer1();
