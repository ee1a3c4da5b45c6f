#include "devices/organizer/event_queue.h"

#include "devices/organizer/device_services.h"

EventQueue g_events = {};

namespace {

int16_t next_slot(int16_t slot) { return static_cast<int16_t>((slot + 1) % EVENT_QUEUE_SIZE); }

}  // namespace

void Event_Push(const AppEvent* event) {
  if (event->type == EV_NONE) return;
  const int16_t head = g_events.head.load();
  g_events.slots[head] = *event;
  int16_t tail = g_events.tail.load();
  // Full: the oldest event is lost. The taker may have just moved on itself.
  if (next_slot(head) == tail) g_events.tail.compare_exchange_strong(tail, next_slot(tail));
  g_events.head.store(next_slot(head));
}

void Event_Pop(AppEvent* out) {
  for (;;) {
    int16_t tail = g_events.tail.load();
    while (tail == g_events.head.load()) {
      Device_WaitEvent();
      tail = g_events.tail.load();
    }
    *out = g_events.slots[tail];
    // A full ring may have dropped this slot while it was copied: take the next then.
    if (g_events.tail.compare_exchange_strong(tail, next_slot(tail))) return;
  }
}

void Event_Clear() {
  g_events.head.store(0);
  g_events.tail.store(0);
}

void Event_PushType(int16_t type) {
  AppEvent event = {type, 0, 0, 0};
  Event_Push(&event);
}
