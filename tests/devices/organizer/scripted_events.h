// Test helper: plays the simulator's part for Event_Pop. Whenever the device
// side waits on an empty queue, the next scripted step runs its check (if any)
// and pushes its event, as a handler on the window thread would. When the
// script is used up the wait throws ScriptEnd, which ends screens that never return.
#pragma once
#include <functional>
#include <vector>

#include "devices/organizer/device_services.h"
#include "devices/organizer/event_queue.h"

struct ScriptEnd {};

struct ScriptStep {
  AppEvent event;
  std::function<void()> check;
};

inline std::vector<ScriptStep>& Script() {
  static std::vector<ScriptStep> steps;
  return steps;
}

inline size_t& ScriptPosition() {
  static size_t position = 0;
  return position;
}

inline void Script_Wait() {
  if (ScriptPosition() >= Script().size()) throw ScriptEnd{};
  ScriptStep& step = Script()[ScriptPosition()++];
  if (step.check) step.check();
  Event_Push(&step.event);
}

inline void Script_Start(std::vector<ScriptStep> steps) {
  Event_Clear();
  Script() = std::move(steps);
  ScriptPosition() = 0;
  g_services = {Script_Wait, nullptr, nullptr, nullptr};
}

inline bool Script_Done() { return ScriptPosition() == Script().size(); }

// Pen samples in pen-area coordinates.
inline ScriptStep PenRaw(int x, int y, int pen, std::function<void()> check = nullptr) {
  return {{EV_PEN_RAW, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(pen)}, check};
}

// A tap at an LCD point: pen down and pen up there.
inline void Tap(std::vector<ScriptStep>& steps, int lcdX, int lcdY) {
  steps.push_back(PenRaw(lcdX + 2, lcdY + 18, 1));
  steps.push_back(PenRaw(lcdX + 2, lcdY + 18, 0));
}

// A tap on silk-screen button column of the upper or lower row.
inline void TapSilk(std::vector<ScriptStep>& steps, int column, bool upper) {
  int x = 16 * column + 10, y = upper ? 9 : 187;
  steps.push_back(PenRaw(x, y, 1));
  steps.push_back(PenRaw(x, y, 0));
}
