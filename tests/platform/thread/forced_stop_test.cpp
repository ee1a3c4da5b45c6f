#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/thread/semaphore.h"
#include "platform/thread/stop_guard.h"
#include "platform/thread/thread.h"
#include "platform/thread/wait_point.h"
#include "tests/platform/thread/wait_until.h"

namespace {

// (a) A thread in an endless loop of its own code.
TEST(ForcedStop, EndsAThreadSpinningForEver) {
  for (int round = 0; round < 20; ++round) {
    std::atomic<bool> started{false};
    std::atomic<long> spins{0};
    auto thread = plat::Thread::start([&] {
      started = true;
      for (;;) spins.fetch_add(1, std::memory_order_relaxed);
    });
    ASSERT_TRUE(wait_until([&] { return started.load(); }));
    thread->stop();
    EXPECT_TRUE(thread->finished());
    const long after = spins.load();
    EXPECT_EQ(spins.load(), after);  // nothing runs any more
  }
}

// (b) Threads blocked in each kind of wait of the layer.
TEST(ForcedStop, EndsAThreadBlockedInASemaphore) {
  plat::Semaphore semaphore(0, 1);
  std::atomic<bool> waiting{false};
  std::atomic<bool> got{false};
  auto thread = plat::Thread::start([&] {
    waiting = true;
    semaphore.acquire();
    got = true;
  });
  ASSERT_TRUE(wait_until([&] { return waiting.load(); }));
  thread->stop();
  EXPECT_FALSE(got);
  EXPECT_EQ(semaphore.count(), 0);  // it took nothing
  EXPECT_TRUE(semaphore.release());
  EXPECT_EQ(semaphore.count(), 1);
}

TEST(ForcedStop, EndsAThreadSuspendedOrSleeping) {
  std::atomic<bool> after{false};
  auto suspended = plat::Thread::start([&] {
    plat::suspend_self();
    after = true;
  });
  auto sleeping = plat::Thread::start([&] {
    plat::sleep_for_ms(24 * 3600 * 1000);
    after = true;
  });
  ASSERT_TRUE(wait_until([&] { return suspended->suspended(); }));
  suspended->stop();
  sleeping->stop();
  EXPECT_FALSE(after);
}

TEST(ForcedStop, EndsAThreadWaitingAtAWaitPoint) {
  plat::WaitPoint point;
  bool ready = false;
  std::atomic<bool> entered{false}, after{false};
  auto thread = plat::Thread::start([&] {
    entered = true;
    point.wait([&] { return ready; });
    after = true;
  });
  ASSERT_TRUE(wait_until([&] { return entered.load(); }));
  thread->stop();
  EXPECT_FALSE(after);
  // The wait point's mutex is free again.
  point.update([&] { ready = true; });
}

// (c) A thread holding a lock of the layer finishes its region first: the
// unit is given back, and the thread ends right there.
TEST(ForcedStop, WaitsForAHeldSemaphoreToBeReleased) {
  plat::Semaphore semaphore(1, 1);
  std::atomic<bool> holding{false}, may_release{false}, after_release{false};
  auto thread = plat::Thread::start([&] {
    semaphore.acquire();
    holding = true;
    while (!may_release) {
    }
    semaphore.release();
    after_release = true;
  });
  ASSERT_TRUE(wait_until([&] { return holding.load(); }));
  std::thread stopper([&] { thread->stop(); });
  // However long the stop has been trying, the holder cannot have ended: it
  // only ends on leaving its region.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(thread->finished());
  EXPECT_EQ(semaphore.count(), 0);
  may_release = true;
  stopper.join();
  EXPECT_TRUE(thread->finished());
  EXPECT_FALSE(after_release);
  EXPECT_EQ(semaphore.count(), 1);
  EXPECT_TRUE(semaphore.try_acquire());
  semaphore.release();
}

TEST(ForcedStop, NestedRegionsUnwindOnlyAtTheOutermost) {
  std::atomic<bool> inside{false}, may_leave{false};
  std::atomic<int> reached{0};
  auto thread = plat::Thread::start([&] {
    {
      plat::StopGuard outer;
      {
        plat::StopGuard inner;
        inside = true;
        while (!may_leave) {
        }
      }
      reached = 1;  // still protected by the outer guard
    }
    reached = 2;  // never: the stop takes effect as the outer guard ends
  });
  ASSERT_TRUE(wait_until([&] { return inside.load(); }));
  std::thread stopper([&] { thread->stop(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  may_leave = true;
  stopper.join();
  EXPECT_EQ(reached, 1);
}

TEST(ForcedStop, ManyThreadsStoppedWhileUsingASemaphore) {
  plat::Semaphore semaphore(1, 1);
  std::atomic<long> work{0};
  std::vector<std::unique_ptr<plat::Thread>> threads;
  for (int t = 0; t < 4; ++t) {
    threads.push_back(plat::Thread::start([&] {
      for (;;) {
        semaphore.acquire();
        work.fetch_add(1);
        semaphore.release();
      }
    }));
  }
  ASSERT_TRUE(wait_until([&] { return work.load() > 1000; }));
  for (auto& thread : threads) thread->stop();
  // Whoever was stopped where, the unit is back.
  EXPECT_EQ(semaphore.count(), 1);
}

TEST(ForcedStop, DestroyingTheHandleStopsTheThread) {
  std::atomic<bool> started{false};
  {
    auto thread = plat::Thread::start([&] {
      started = true;
      for (;;) started = true;
    });
    ASSERT_TRUE(wait_until([&] { return started.load(); }));
  }
  // Reaching this line means the destructor ended the endless thread.
  EXPECT_TRUE(started);
}

}  // namespace
