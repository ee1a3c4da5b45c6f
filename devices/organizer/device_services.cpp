/*
 * Forwards the organizer's wait and timer-1 calls to whatever functions g_services holds; each
 * wrapper skips a null entry, so an unset service does nothing.
 */
#include "devices/organizer/device_services.h"

DeviceServices g_services = {nullptr, nullptr, nullptr, nullptr};

void Device_WaitEvent() {
  if (g_services.waitEvent) g_services.waitEvent();
}

void Device_StartTimer1(int16_t periodMs, DeviceCallback handler) {
  if (g_services.startTimer1) g_services.startTimer1(periodMs);
  if (g_services.setTimer1Handler) g_services.setTimer1Handler(handler);
}

void Device_StopTimer1() {
  if (g_services.stopTimer1) g_services.stopTimer1();
}
