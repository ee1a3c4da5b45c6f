#include "devices/organizer/device_services.h"

DeviceServices Services = {nullptr, nullptr, nullptr, nullptr};

void Device_WaitEvent() {
  if (Services.waitEvent) Services.waitEvent();
}

void Device_StartTimer1(int16_t periodMs, DeviceCallback handler) {
  if (Services.startTimer1) Services.startTimer1(periodMs);
  if (Services.setTimer1Handler) Services.setTimer1Handler(handler);
}

void Device_StopTimer1() {
  if (Services.stopTimer1) Services.stopTimer1();
}
