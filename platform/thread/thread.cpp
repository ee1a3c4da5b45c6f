/*
 * Starts threads that share a ThreadControl with their owner, and ends them on request. run_thread
 * records the thread id and applies the nice delta. It then unblocks the stop signal and sets a
 * sigsetjmp point, which the handler and unwind_current_thread jump back to. On either path it
 * marks the control finished and notifies finish_cv. stop() sets stop_requested, wakes layer
 * waits, waits briefly, then signals until the thread is finished. suspend_self() and resume()
 * share one permit under suspend_mutex.
 */
#include "platform/thread/thread.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/thread/stop_guard.h"
#include "platform/thread/thread_control.h"
#include "platform/thread/wait_point.h"

namespace plat {

void wake_waiting_thread(ThreadControl* control);  // wait_point.cpp

namespace {

int stop_signal() { return SIGRTMIN + 5; }

// Runs on the thread being stopped: unwinds it unless it is inside a
// protected region, where the stop waits for the region's end.
void on_stop_signal(int) {
  ThreadControl* c = current_control();
  if (!c || !c->armed) return;
  // Inside a region the stop is only marked pending. leave_protected_region unwinds the thread
  // once depth is back to 0.
  if (c->depth > 0) {
    c->pending = 1;
    return;
  }
  unwind_current_thread(c);
}

void install_stop_handler() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(stop_signal(), &action, nullptr);
  });
}

int delta_of(Priority priority) {
  switch (priority) {
    case Priority::Normal: return 0;
    // Deltas are added to the process's nice value. On a base of 0, BelowNormal gives nice 5 and
    // Lowest gives 10.
    case Priority::BelowNormal: return 5;
    case Priority::Lowest: return 10;
  }
  return 0;
}

// Nice values are per thread on Linux; a thread can lower its own priority
// freely, raising it again needs privileges and is simply not done then.
void apply_priority(ThreadControl* c, Priority priority) {
  c->nice_delta = delta_of(priority);
  const pid_t tid = c->tid.load();
  if (tid == 0) return;  // applied by the thread when it starts
  const int base = getpriority(PRIO_PROCESS, 0);
  setpriority(PRIO_PROCESS, static_cast<id_t>(tid), base + c->nice_delta.load());
}

void run_thread(std::shared_ptr<ThreadControl> control, std::function<void()> body) {
  ThreadControl* c = control.get();
  set_current_control(c);
  c->tid = gettid();
  // A priority set before the thread ran is applied here to the calling thread, since who 0 names
  // the caller.
  if (c->nice_delta.load() != 0) {
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + c->nice_delta.load());
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, stop_signal());
  // A new thread inherits its creator's signal mask, so the stop signal is unblocked here in case
  // the creator had it blocked.
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);

  // sigsetjmp returns 0 when called and 1 after a siglongjmp. Saving the mask restores it on the
  // jump, so the stop signal is not left blocked after unwinding out of the handler.
  if (sigsetjmp(c->start, 1) == 0) {
    c->armed = 1;
    // A stop requested before arming skips the body altogether.
    if (!c->stop_requested.load()) body();
  }
  c->armed = 0;
  set_current_control(nullptr);
  {
    std::lock_guard lock(c->finish_mutex);
    c->finished = true;
  }
  c->finish_cv.notify_all();
}

}  // namespace

std::unique_ptr<Thread> Thread::start(std::function<void()> body, Priority priority) {
  install_stop_handler();
  auto control = std::make_shared<ThreadControl>();
  control->nice_delta = delta_of(priority);
  try {
    control->thread = std::thread(run_thread, control, std::move(body));
  } catch (const std::system_error&) {
    return nullptr;
  }
  return std::unique_ptr<Thread>(new Thread(std::move(control)));
}

Thread::Thread(std::shared_ptr<ThreadControl> control) : control_(std::move(control)) {}

Thread::~Thread() { stop(); }

bool Thread::finished() const { return control_->finished.load(); }

bool Thread::is_current() const { return current_control() == control_.get(); }

void Thread::join() {
  std::lock_guard lock(control_->join_mutex);
  if (control_->thread.joinable()) control_->thread.join();
}

void Thread::stop() {
  ThreadControl* c = control_.get();
  if (is_current()) exit_current_thread();
  if (!c->finished.load()) {
    c->stop_requested = true;
    wake_waiting_thread(c);
    {
      // Taking suspend_mutex before notifying closes a gap. A thread in suspend_self between
      // testing its predicate and blocking cannot miss stop_requested.
      std::lock_guard lock(c->suspend_mutex);
    }
    c->suspend_cv.notify_all();
    // A thread in a wait of the layer ends by itself at once; give it that
    // chance before interrupting it, then interrupt until it is gone.
    std::unique_lock lock(c->finish_mutex);
    if (!c->finish_cv.wait_for(lock, std::chrono::milliseconds(20), [c] { return c->finished.load(); })) {
      while (!c->finished.load()) {
        // A signal that finds the thread outside any region unwinds it. Inside one, the stop is
        // deferred until the region ends, and the loop goes on waiting.
        pthread_kill(c->thread.native_handle(), stop_signal());
        c->finish_cv.wait_for(lock, std::chrono::milliseconds(50), [c] { return c->finished.load(); });
      }
    }
  }
  join();
}

void Thread::resume() {
  ThreadControl* c = control_.get();
  StopGuard guard;
  {
    std::lock_guard lock(c->suspend_mutex);
    c->permit = true;
  }
  c->suspend_cv.notify_all();
}

bool Thread::suspended() const { return control_->suspended.load(); }

void Thread::set_priority(Priority priority) { apply_priority(control_.get(), priority); }

int Thread::nice_value() const {
  const pid_t tid = control_->tid.load();
  if (tid == 0 || control_->finished.load()) return 0;
  // getpriority can legitimately return -1, so errno is cleared first to tell a failure from a
  // real value.
  errno = 0;
  const int value = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
  return errno == 0 ? value : 0;
}

bool in_layer_thread() { return current_control() != nullptr; }

void suspend_self() {
  ThreadControl* c = current_control();
  if (!c) return;
  StopGuard guard;
  std::unique_lock lock(c->suspend_mutex);
  c->suspended = true;
  // A stop request also ends the wait. The lock is released first, and the thread is then unwound
  // as the guard ends.
  c->suspend_cv.wait(lock, [c] { return c->permit || c->stop_requested.load(); });
  // Consuming the permit means one resume() made before suspend_self() lets exactly one later call
  // return at once.
  c->permit = false;
  c->suspended = false;
}

void exit_current_thread() {
  ThreadControl* c = current_control();
  if (!c || c->depth > 0) return;
  unwind_current_thread(c);
}

void sleep_for_ms(int milliseconds) {
  WaitPoint point;
  // The predicate never holds, so the wait lasts the full time unless a stop wakes it.
  point.wait_for(std::chrono::milliseconds(milliseconds < 0 ? 0 : milliseconds), [] { return false; });
}

}  // namespace plat
