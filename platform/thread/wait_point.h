// A place where threads wait for a condition: a mutex and a condition variable
// whose waits a forced stop of the waiting thread interrupts (the waiting
// thread then unwinds as soon as it has left the wait and its locks).
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace plat {

class WaitPoint {
 public:
  // Runs `change` under the mutex, then wakes every waiter.
  void update(const std::function<void()>& change);
  void notify_all();

  // Waits until `ready` (checked under the mutex) is true; then runs `take`
  // under the same mutex and returns true. When the calling thread is being
  // stopped it unwinds instead of returning; only inside an enclosing
  // protected region does it return, with false, and `take` not run.
  bool wait(const std::function<bool()>& ready, const std::function<void()>& take = {});

  // As wait(), giving up after `timeout`; returns whether `ready` became true.
  bool wait_for(std::chrono::milliseconds timeout, const std::function<bool()>& ready,
                const std::function<void()>& take = {});

  std::mutex& mutex() { return mutex_; }

 private:
  friend class WaitRegistration;
  std::mutex mutex_;
  std::condition_variable cv_;
};

}  // namespace plat
