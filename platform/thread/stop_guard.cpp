/*
 * Tracks protection depth for forced stops. Each layer thread finds its ThreadControl through a
 * thread-local pointer, and enter/leave adjust its depth. Leaving the outermost region carries out
 * a stop that the signal handler deferred or that the owner requested.
 */
#include "platform/thread/stop_guard.h"

#include <atomic>

#include "platform/thread/thread_control.h"

namespace plat {

namespace {
thread_local ThreadControl* tls_control = nullptr;
}

ThreadControl* current_control() { return tls_control; }
void set_current_control(ThreadControl* control) { tls_control = control; }

void unwind_current_thread(ThreadControl* control) {
  control->armed = 0;
  siglongjmp(control->start, 1);
}

void enter_protected_region() {
  ThreadControl* c = tls_control;
  if (!c) return;
  c->depth = c->depth + 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void leave_protected_region() {
  ThreadControl* c = tls_control;
  if (!c) return;
  // The stop signal handler runs on this same thread and reads depth. The fences stop the compiler
  // from moving the depth change past them.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  c->depth = c->depth - 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (c->depth == 0 && c->armed && (c->pending || c->stop_requested.load())) {
    unwind_current_thread(c);
  }
}

bool stop_requested() {
  ThreadControl* c = tls_control;
  return c && c->stop_requested.load();
}

StopGuard::StopGuard() { enter_protected_region(); }
StopGuard::~StopGuard() { leave_protected_region(); }

}  // namespace plat
