// Protection against a forced stop (see thread.h). A thread started by
// plat::Thread can be stopped from outside at any moment; while it is inside a
// StopGuard (any layer call that takes a lock, a held Semaphore, a locked
// Surface) the stop is only noted, and it takes effect when the outermost guard
// ends. So a stopped thread never leaves a mutex, a semaphore or a surface
// locked behind it.
//
// Rule for code that uses a guard: declare it first in its scope, so that every
// other local is gone when the guard ends and the thread may be unwound there.
#pragma once

namespace plat {

class StopGuard {
 public:
  StopGuard();
  ~StopGuard();
  StopGuard(const StopGuard&) = delete;
  StopGuard& operator=(const StopGuard&) = delete;
};

// Enter and leave a protected region by hand, for a region that spans several
// calls (a semaphore held from acquire to release). Must be balanced on the
// same thread. Leaving the outermost region with a stop pending unwinds the
// thread to its start.
void enter_protected_region();
void leave_protected_region();

// True when a forced stop has been requested for the calling thread.
bool stop_requested();

}  // namespace plat
