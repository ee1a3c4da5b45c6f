// The organizer's event queue: a ring filled by the simulator's handlers on the
// window thread (and by screens asking for a repaint), emptied by the device thread.
#pragma once
#include <atomic>
#include <cstdint>

#include "devices/common/app_event.h"

constexpr int16_t EV_PEN_RAW = 4;      // x, y in pen-area coordinates, pen state
constexpr int16_t EV_PEN = 5;          // x, y in LCD coordinates 0..159, pen state
constexpr int16_t EV_REDRAW = 7;       // the current screen repaints
constexpr int16_t EV_SILK_UPPER = 80;  // 80..89: upper silk-screen button 0..9
constexpr int16_t EV_SILK_LOWER = 90;  // 90..99: lower silk-screen button 0..9
constexpr int16_t EV_HOME = 98;        // lower silk-screen button 8

constexpr int16_t EVENT_QUEUE_SIZE = 128;  // holds at most 127 events

// The ends are atomic: the window thread pushes while the device thread takes,
// so a slot is written before its head is published and read before its tail
// moves on.
struct EventQueue {
  AppEvent slots[EVENT_QUEUE_SIZE];
  std::atomic<int16_t> head;  // next slot to write
  std::atomic<int16_t> tail;  // next slot to read
};

extern EventQueue g_events;

// Appends an event; type 0 is ignored. When the ring is full the oldest event is lost.
void Event_Push(const AppEvent* event);
// Takes the oldest event, sleeping in the simulator's wait while the ring is empty.
void Event_Pop(AppEvent* out);
// Pushes an event with only a type.
void Event_PushType(int16_t type);
// Empties the ring.
void Event_Clear();
