#include "platform/thread/wait_point.h"

#include "platform/thread/stop_guard.h"
#include "platform/thread/thread_control.h"

namespace plat {

// Makes the wait point known to the waiting thread's control for the length of
// a wait, so that a stop can wake it. Taken before the wait point's mutex and
// dropped after it, so the two mutexes are never held together by the waiter.
class WaitRegistration {
 public:
  explicit WaitRegistration(WaitPoint* point) : control_(current_control()) {
    if (!control_) return;
    std::lock_guard lock(control_->wait_mutex);
    control_->current_wait = point;
  }
  ~WaitRegistration() {
    if (!control_) return;
    std::lock_guard lock(control_->wait_mutex);
    control_->current_wait = nullptr;
  }
  WaitRegistration(const WaitRegistration&) = delete;
  WaitRegistration& operator=(const WaitRegistration&) = delete;

  // Called by the stopping thread.
  static void wake(ThreadControl* control) {
    std::lock_guard lock(control->wait_mutex);
    if (WaitPoint* point = control->current_wait) {
      std::lock_guard inner(point->mutex_);
      point->cv_.notify_all();
    }
  }

 private:
  ThreadControl* control_;
};

void wake_waiting_thread(ThreadControl* control) { WaitRegistration::wake(control); }

void WaitPoint::update(const std::function<void()>& change) {
  StopGuard guard;
  {
    std::lock_guard lock(mutex_);
    change();
  }
  cv_.notify_all();
}

void WaitPoint::notify_all() {
  StopGuard guard;
  {
    std::lock_guard lock(mutex_);
  }
  cv_.notify_all();
}

bool WaitPoint::wait(const std::function<bool()>& ready, const std::function<void()>& take) {
  StopGuard guard;
  WaitRegistration registration(this);
  std::unique_lock lock(mutex_);
  while (!ready()) {
    if (stop_requested()) return false;
    cv_.wait(lock);
  }
  if (take) take();
  return true;
}

bool WaitPoint::wait_for(std::chrono::milliseconds timeout, const std::function<bool()>& ready,
                         const std::function<void()>& take) {
  StopGuard guard;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  WaitRegistration registration(this);
  std::unique_lock lock(mutex_);
  while (!ready()) {
    if (stop_requested()) return false;
    if (cv_.wait_until(lock, deadline) == std::cv_status::timeout && !ready()) return false;
  }
  if (take) take();
  return true;
}

}  // namespace plat
