// The event record that device programs queue between the simulator's
// handlers (window thread) and their main loop (device thread).
#pragma once
#include <cstdint>

struct AppEvent {
  int16_t type;
  int16_t x;
  int16_t y;
  int16_t pen;
};
static_assert(sizeof(AppEvent) == 8);

constexpr int16_t EV_NONE = 0;  // never queued: a consumed or discarded event
constexpr int16_t EV_KEY = 2;   // x = face key code
constexpr int16_t EV_CHAR = 3;  // x = PC character code (one byte, or two GB2312 bytes)

// "No key" / "no character" as the simulator's latches report it.
constexpr int16_t KEY_NONE = -1;

// Where a key handler puts its events (each program has its own queue).
using AppEventSink = void (*)(const AppEvent* event);
// Reads and clears one of the simulator's latches (face key or PC character).
using KeyLatchReader = int16_t (*)();

// The body of a key handler: reads the face-key latch and queues {EV_KEY, key}
// when it held one, then reads the character latch and queues {EV_CHAR, char}.
// One call can queue both. A program's handler passes the simulator's readers:
//   void OnKey() { Key_CollectEvents(Tarvo_GetKey, Tarvo_GetChar, Event_Push); }
void Key_CollectEvents(KeyLatchReader readKey, KeyLatchReader readChar, AppEventSink push);
