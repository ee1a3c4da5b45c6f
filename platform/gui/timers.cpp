/*
 * Forwards each timer call to the message queue of the thread that created the window, finding the
 * window under the registry lock, so an unknown or destroyed window makes set_timer and
 * timer_running return false and kill_timer do nothing.
 */
#include "platform/gui/timers.h"

#include "platform/gui/message_queue_impl.h"
#include "platform/gui/window_impl.h"
#include "platform/thread/stop_guard.h"

namespace plat {

namespace {
MessageQueue* queue_of(Window* window) {
  StopGuard guard;
  std::lock_guard lock(window_registry_mutex());
  return is_window_with_registry_lock(window) ? window->queue : nullptr;
}
}  // namespace

bool set_timer(Window* window, int id, int period_ms) {
  MessageQueue* queue = queue_of(window);
  return queue && queue->set_timer(window, id, period_ms);
}

void kill_timer(Window* window, int id) {
  if (MessageQueue* queue = queue_of(window)) queue->kill_timer(window, id);
}

bool timer_running(Window* window, int id) {
  MessageQueue* queue = queue_of(window);
  return queue && queue->timer_running(window, id);
}

}  // namespace plat
