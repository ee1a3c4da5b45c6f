// Threads with a priority, self-suspension and a forced stop.
//
// Forced stop: Thread::stop() asks the thread to end and waits until it has.
// A thread spinning in its own code is interrupted by a dedicated signal whose
// handler unwinds it to its start (siglongjmp); a thread blocked in a wait of
// the layer (Semaphore, suspend_self, sleep_for, a cross-thread send) is woken
// and unwinds; a thread inside a protected region (stop_guard.h) finishes that
// region first. Frames of the thread's own code skipped by the unwinding run no
// destructors, so code meant to be stopped keeps its resources in places that
// outlive the thread (as device programs do).
#pragma once
#include <atomic>
#include <functional>
#include <memory>

namespace plat {

enum class Priority { Normal, BelowNormal, Lowest };

class ThreadControl;  // shared between the thread and its owner

class Thread {
 public:
  // Starts `body` on a new thread. Returns null when no thread could be made.
  static std::unique_ptr<Thread> start(std::function<void()> body,
                                       Priority priority = Priority::Normal);
  ~Thread();  // stops the thread if it still runs
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Ends the thread (see above) and waits for it. Harmless when it has ended.
  // Called by the thread on itself it is exit_current_thread().
  void stop();
  // Waits until the body has returned or the thread was unwound.
  void join();
  bool finished() const;
  // True when called on this thread.
  bool is_current() const;

  // Ends a suspend_self() of this thread, or lets its next one return at once
  // (one pending wake-up at most; a resume is never lost).
  void resume();
  // True while the thread is blocked in suspend_self().
  bool suspended() const;

  void set_priority(Priority priority);
  // The scheduling nice value of the thread (for checks); 0 when unknown.
  int nice_value() const;

 private:
  explicit Thread(std::shared_ptr<ThreadControl> control);
  std::shared_ptr<ThreadControl> control_;
};

// True when the calling thread was started by Thread::start.
bool in_layer_thread();

// Blocks the calling thread until resume(); returns at once when a resume is
// pending. On a thread not started by Thread::start it returns at once.
void suspend_self();

// Ends the calling thread now (it unwinds to its start). Must not be called
// inside a protected region. On a thread not started by Thread::start it
// does nothing and returns.
void exit_current_thread();

// Sleeps; a forced stop ends the sleep.
void sleep_for_ms(int milliseconds);

}  // namespace plat
