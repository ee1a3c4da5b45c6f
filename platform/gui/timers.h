// Timers per (window, id): each posts WM_TIMER with the id in wParam to its
// window, with at most one WM_TIMER of that timer waiting in the queue.
// Setting a running timer again restarts it with the new period. Any thread.
#pragma once
#include "platform/gui/messages.h"

namespace plat {

bool set_timer(Window* window, int id, int period_ms);
void kill_timer(Window* window, int id);
bool timer_running(Window* window, int id);

}  // namespace plat
