#include "devices/organizer/event_queue.h"

#include "devices/organizer/device_services.h"

EventQueue Events = {};

void Event_Push(const AppEvent* event) {
  if (event->type == EV_NONE) return;
  Events.slots[Events.head] = *event;
  Events.head = static_cast<int16_t>((Events.head + 1) % EVENT_QUEUE_SIZE);
  if (Events.head == Events.tail) Events.tail = static_cast<int16_t>((Events.tail + 1) % EVENT_QUEUE_SIZE);
}

void Event_Pop(AppEvent* out) {
  while (Events.head == Events.tail) Device_WaitEvent();
  *out = Events.slots[Events.tail];
  Events.tail = static_cast<int16_t>((Events.tail + 1) % EVENT_QUEUE_SIZE);
}

void Event_PushType(int16_t type) {
  AppEvent event = {type, 0, 0, 0};
  Event_Push(&event);
}
