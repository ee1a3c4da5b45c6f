/*
 * A single-producer, single-consumer ring: the window-thread handlers push and Dual_Main pops.
 * Each side stores only its own index and reads the other's.
 */
#include "devices/dual/dual_event.h"

DualEventRing DualEvents = {};

void DualEvent_Push(const AppEvent* event) {
  if (event->type == EV_NONE) return;
  const int16_t head = DualEvents.head.load(std::memory_order_relaxed);
  // With 32 slots, a head of 31 wraps to 0.
  const int16_t next = int16_t((head + 1) % DUAL_EVENT_SLOTS);
  // A full ring keeps what it holds: writing here would make it look empty.
  if (next == DualEvents.tail.load(std::memory_order_acquire)) return;
  DualEvents.slots[head] = *event;
  // The release store publishes the copied slot before the new head becomes visible to the acquire
  // load in DualEvent_Pop.
  DualEvents.head.store(next, std::memory_order_release);
}

int DualEvent_Pop(AppEvent* out) {
  // The type is cleared even when the ring is empty, so callers may test either the return value
  // or out->type.
  out->type = EV_NONE;
  const int16_t tail = DualEvents.tail.load(std::memory_order_relaxed);
  if (tail == DualEvents.head.load(std::memory_order_acquire)) return 0;
  *out = DualEvents.slots[tail];
  DualEvents.tail.store(int16_t((tail + 1) % DUAL_EVENT_SLOTS), std::memory_order_release);
  return 1;
}
