// Timers 0 to 3 of the simulator window, and the key-click sound.
#include "platform/gui/sound.h"
#include "platform/gui/timers.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

void start_timer(int id, int period_ms) {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  plat::Window* window = t->shared.window;
  // A period below the system's shortest (as a negative 16-bit value would
  // be) runs at the shortest, 10 ms.
  if (period_ms < 10) period_ms = 10;
  if (window != nullptr) plat::set_timer(window, id, period_ms);
}

void stop_timer(int id) {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  plat::Window* window = t->shared.window;
  if (window != nullptr) plat::kill_timer(window, id);
}

void set_handler(int id, TarvoCallback handler) {
  if (g_tarvo) g_tarvo->shared.timer_handler[id] = handler;
}

}  // namespace

void Tarvo_SetTimer0Handler(TarvoCallback handler) { set_handler(0, handler); }
void Tarvo_SetTimer1Handler(TarvoCallback handler) { set_handler(1, handler); }
void Tarvo_SetTimer2Handler(TarvoCallback handler) { set_handler(2, handler); }
void Tarvo_SetTimer3Handler(TarvoCallback handler) { set_handler(3, handler); }

void Tarvo_StartTimer0() { start_timer(0, TARVO_TIMER0_PERIOD); }
void Tarvo_StartTimer1(int16_t period_ms) { start_timer(1, period_ms); }
void Tarvo_StartTimer2(int16_t period_ms) { start_timer(2, period_ms); }
void Tarvo_StartTimer3(int16_t period_ms) { start_timer(3, period_ms); }

void Tarvo_StopTimer0() { stop_timer(0); }
void Tarvo_StopTimer1() { stop_timer(1); }
void Tarvo_StopTimer2() { stop_timer(2); }
void Tarvo_StopTimer3() { stop_timer(3); }

void tarvo::detail::StopAllTimers() {
  for (int id = 0; id < 4; ++id) stop_timer(id);
}

// WM_TIMER: the slot's handler, then a wake-up, with or without a handler.
void tarvo::detail::DispatchTimer(plat::WParam id) {
  TarvoState* t = g_tarvo;
  if (id < 4) {
    CallHandler(t->shared.timer_handler[id]);
  } else {
    Tarvo_WakeDevice();
  }
}

void tarvo::detail::PlayClick() {
  TarvoState* t = g_tarvo;
  const int sound = t->shared.click_sound;
  if (t->shared.click_on && sound != 0) plat::play_sound(sound);
}
