// The bookkeeping shared by a layer thread, its owner, the stop signal handler
// and the layer's waits. Internal to platform/thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/types.h>

namespace plat {

class WaitPoint;

class ThreadControl {
 public:
  // Written by the owner, read by the thread.
  std::atomic<bool> stop_requested{false};

  // Touched only by the thread itself and its signal handler.
  volatile sig_atomic_t depth = 0;    // nesting of protected regions
  volatile sig_atomic_t pending = 0;  // the stop signal came inside a region
  volatile sig_atomic_t armed = 0;    // `start` may be jumped to
  sigjmp_buf start;

  std::atomic<bool> finished{false};
  std::atomic<pid_t> tid{0};
  std::atomic<int> nice_delta{0};
  std::thread thread;
  std::mutex join_mutex;

  // The wait point the thread blocks in, so a stop can wake it.
  std::mutex wait_mutex;
  WaitPoint* current_wait = nullptr;

  // Self-suspension with one pending wake-up.
  std::mutex suspend_mutex;
  std::condition_variable suspend_cv;
  bool permit = false;
  std::atomic<bool> suspended{false};

  // Finish notification for stop() and join().
  std::mutex finish_mutex;
  std::condition_variable finish_cv;
};

// The calling thread's control, or null on a thread the layer did not start.
ThreadControl* current_control();
void set_current_control(ThreadControl* control);

// Jumps back to the thread's start. Only at protection depth 0.
[[noreturn]] void unwind_current_thread(ThreadControl* control);

}  // namespace plat
