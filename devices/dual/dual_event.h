// The clamshell demo's event ring: 32 slots written by the handlers on the
// window thread and read by Dual_Main on the device thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "devices/common/app_event.h"

constexpr int16_t EV_TICK = 1;  // one second has passed
constexpr int16_t DUAL_EVENT_SLOTS = 32;

struct DualEventRing {
  AppEvent slots[DUAL_EVENT_SLOTS];
  std::atomic<int16_t> head;  // next slot to write
  std::atomic<int16_t> tail;  // next slot to read; empty when head == tail
};

// Zero at program start; a reset keeps the indices and what the slots hold.
extern DualEventRing DualEvents;

// Queues a copy of the event. Type 0 is ignored, and so is an event that
// finds the ring full: the ring holds at most 31, the oldest are kept.
void DualEvent_Push(const AppEvent* event);

// Takes the oldest event into `out` and returns 1, or sets out->type to 0 and
// returns 0 when the ring is empty. Never waits.
int DualEvent_Pop(AppEvent* out);
