// A counting semaphore with a maximum count (the simulator's surface lock is
// one of count 1). A thread holding a unit is protected from a forced stop
// until it releases it (see stop_guard.h); a thread blocked in acquire() can be
// stopped.
#pragma once
#include "platform/thread/wait_point.h"

namespace plat {

class Semaphore {
 public:
  Semaphore(int initial_count, int maximum_count);
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Waits without limit. False only when the caller is being stopped inside
  // an enclosing protected region: it then holds no unit.
  bool acquire();
  bool try_acquire();    // takes a unit only when one is free
  bool acquire_for(int milliseconds);
  // Gives a unit back; false (and nothing changes) when the count is at its maximum.
  bool release();
  int count();

 private:
  WaitPoint wait_;
  int count_;
  const int maximum_;
};

}  // namespace plat
