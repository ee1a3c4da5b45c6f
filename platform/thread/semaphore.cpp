/*
 * Counting semaphore built on a WaitPoint, with count_ read and changed only under the wait
 * point's mutex. Each acquire path enters a protected region before taking a unit. That region
 * stays open until the matching release(), so a thread that holds a unit is never unwound by a
 * forced stop.
 */
#include "platform/thread/semaphore.h"

#include "platform/thread/stop_guard.h"

namespace plat {

Semaphore::Semaphore(int initial_count, int maximum_count)
    : count_(initial_count), maximum_(maximum_count < 1 ? 1 : maximum_count) {
  // Out-of-range arguments are clamped: Semaphore(-3, 0) gets maximum 1 and count 0, and
  // Semaphore(5, 2) starts at count 2.
  if (count_ < 0) count_ = 0;
  if (count_ > maximum_) count_ = maximum_;
}

// A unit taken protects the taking thread until release() (stop_guard.h).
bool Semaphore::acquire() {
  enter_protected_region();
  // The region is entered before the wait, so a unit taken is protected from the moment it is
  // taken. A failed wait leaves the region again, and that can unwind a thread that is being
  // stopped.
  if (wait_.wait([this] { return count_ > 0; }, [this] { --count_; })) return true;
  leave_protected_region();
  return false;
}

bool Semaphore::try_acquire() {
  enter_protected_region();
  bool taken = false;
  {
    std::lock_guard lock(wait_.mutex());
    if (count_ > 0) {
      --count_;
      taken = true;
    }
  }
  if (!taken) leave_protected_region();
  return taken;
}

bool Semaphore::acquire_for(int milliseconds) {
  enter_protected_region();
  if (wait_.wait_for(std::chrono::milliseconds(milliseconds), [this] { return count_ > 0; },
                     [this] { --count_; })) {
    return true;
  }
  leave_protected_region();
  return false;
}

bool Semaphore::release() {
  bool released = false;
  wait_.update([this, &released] {
    if (count_ < maximum_) {
      ++count_;
      released = true;
    }
  });
  // Only a unit actually given back closes the region that its acquire opened.
  if (released) leave_protected_region();
  return released;
}

int Semaphore::count() {
  StopGuard guard;
  std::lock_guard lock(wait_.mutex());
  return count_;
}

}  // namespace plat
