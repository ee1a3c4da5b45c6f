// The tick and device threads, waiting and waking, screen update requests,
// the system reset and the exit request.
#include "platform/gui/message_queue.h"
#include "platform/gui/timers.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

void tick_body() {
  TarvoState* t = g_tarvo;
  while (!t->shared.quitting) {
    int period = t->shared.period;
    if (period != 0) {
      t->shared.dirty = 1;
      Refresh();
      plat::sleep_for_ms(period);
    } else if (t->shared.tick_state == 1) {
      t->shared.dirty = 1;
      Refresh();
      t->shared.tick_state = 0;
      plat::suspend_self();
    } else {
      // Suspended state seen with a resume already consumed: wait for the next.
      plat::suspend_self();
    }
  }
  t->shared.tick_state = -1;
}

// Set on every device thread from its first instruction: a main may reset
// before the UI thread has published which thread is the device's.
thread_local bool on_device_thread = false;

void device_body() {
  on_device_thread = true;
  TarvoCallback main = g_tarvo->shared.device_main;
  if (main != nullptr) main();
  g_tarvo->shared.device_state = -1;
}

}  // namespace

bool tarvo::detail::StartThreads() {
  TarvoState* t = g_tarvo;
  t->drawing.surface_lock = std::make_unique<plat::Semaphore>(1, 1);
  t->shared.tick_state = 1;
  t->shared.device_state = 1;
  t->ui.tick_thread = plat::Thread::start(tick_body, plat::Priority::BelowNormal);
  if (!t->ui.tick_thread) return false;
  auto device = plat::Thread::start(device_body, plat::Priority::BelowNormal);
  if (!device) return false;
  t->shared.device_thread = device.get();
  t->ui.device_threads.push_back(std::move(device));
  return true;
}

void tarvo::detail::StartDeviceThread(plat::Priority priority) {
  TarvoState* t = g_tarvo;
  t->shared.device_state = 1;
  t->shared.wake_pending = false;
  auto device = plat::Thread::start(device_body, priority);
  if (!device) {
    t->shared.device_state = -1;
    return;
  }
  t->shared.device_thread = device.get();
  t->ui.device_threads.push_back(std::move(device));
}

void Tarvo_WaitEvent() {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  ++t->shared.device_progress;
  // A wake-up kept from while this thread ran ends the wait at once. One that
  // comes as the state turns to waiting is seen by the second look; if a waker
  // has set the state to running meanwhile, its resume is taken by the suspend.
  if (!t->shared.wake_pending.exchange(false)) {
    int16_t running = 1;
    if (t->shared.device_state.compare_exchange_strong(running, 0)) {
      int16_t waiting = 0;
      if (!t->shared.wake_pending.exchange(false) || !t->shared.device_state.compare_exchange_strong(waiting, 1))
        plat::suspend_self();
    }
  }
  if (t->shared.quitting || t->shared.reset_requested) {
    t->shared.device_state = -1;
    plat::exit_current_thread();
  }
}

void tarvo::detail::NoteDeviceTake() {
  if (on_device_thread && g_tarvo != nullptr) ++g_tarvo->shared.device_progress;
}

// A wake-up that finds the device thread running is kept for its next wait
// (Tarvo_WaitEvent): the main may have looked at its inputs before this event
// came, and would otherwise wait for the one after it.
void Tarvo_WakeDevice() {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  auto resume_waiting = [t] {
    int16_t waiting = 0;
    if (!t->shared.device_state.compare_exchange_strong(waiting, 1)) return false;
    t->shared.wake_pending = false;  // the thread runs again and will look at its inputs
    plat::Thread* thread = t->shared.device_thread;
    if (thread != nullptr) thread->resume();
    return true;
  };
  if (resume_waiting()) return;
  t->shared.wake_pending = true;
  // The thread may have turned to waiting after the first look, past its own
  // look at the kept wake-up.
  resume_waiting();
}

void Tarvo_UpdateScreen() {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  // During start-up (keys registered at speed 0) there is no tick thread yet: the
  // first refresh after start-up shows everything.
  if (!t->ui.tick_thread) {
    t->shared.dirty = 1;
    return;
  }
  int16_t suspended = 0;
  if (t->shared.tick_state.compare_exchange_strong(suspended, 1)) {
    t->ui.tick_thread->resume();
  } else {
    t->shared.dirty = 1;
    Refresh();
  }
}

void tarvo::detail::CallHandler(const std::atomic<TarvoCallback>& handler) {
  TarvoCallback call = handler;
  if (call != nullptr) call();
  Tarvo_WakeDevice();
}

void Tarvo_Reset() {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  t->shared.reset_requested = 1;
  for (auto& handler : t->shared.timer_handler) handler = nullptr;
  t->shared.key_handler = nullptr;
  t->shared.pen_handler = nullptr;
  StopAllTimers();
  plat::Window* window = t->shared.window;
  if (window != nullptr) plat::post_message(window, TARVO_MSG_RESET, 0, 0);
  if (on_device_thread) {
    t->shared.device_state = -1;
    plat::exit_current_thread();
  }
  Tarvo_WakeDevice();
}

// TARVO_MSG_RESET on the UI thread.
void tarvo::detail::CarryOutReset() {
  TarvoState* t = g_tarvo;
  if (!t->shared.reset_requested) return;
  plat::sleep_for_ms(200);
  plat::Thread* old = t->shared.device_thread;
  if (t->shared.device_state != -1 && old != nullptr) old->stop();
  if (old != nullptr) old->join();
  t->shared.reset_requested = 0;
  StartDeviceThread(plat::Priority::Lowest);
}

void Tarvo_Exit() {
  TarvoState* t = g_tarvo;
  if (t == nullptr) return;
  plat::Window* window = t->shared.window;
  if (window == nullptr) {
    t->shared.quitting = 1;
    return;
  }
  plat::send_message(window, plat::WM_CLOSE, 0, 0);
}
