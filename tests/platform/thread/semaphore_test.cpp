/*
 * Tests the counting semaphore: its count cannot go above its maximum, a count of one lets only
 * one thread in at a time, and a blocked waiter takes a released unit.
 */
#include "platform/thread/semaphore.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "platform/thread/thread.h"
#include "tests/platform/thread/wait_until.h"

namespace {

TEST(Semaphore, CountStaysWithinItsMaximum) {
  plat::Semaphore semaphore(1, 1);
  EXPECT_EQ(semaphore.count(), 1);
  // The count is already at its maximum of 1, so release fails rather than raising it.
  EXPECT_FALSE(semaphore.release());
  EXPECT_TRUE(semaphore.try_acquire());
  EXPECT_FALSE(semaphore.try_acquire());
  // With the count at 0 the timed acquire gives up and returns false.
  EXPECT_FALSE(semaphore.acquire_for(1));
  EXPECT_TRUE(semaphore.release());
  EXPECT_EQ(semaphore.count(), 1);
}

TEST(Semaphore, OfCountOneExcludesOtherThreads) {
  plat::Semaphore semaphore(1, 1);
  int shared = 0;  // protected by the semaphore only
  std::atomic<int> inside{0};
  std::atomic<bool> overlap{false};
  std::vector<std::unique_ptr<plat::Thread>> threads;
  for (int t = 0; t < 4; ++t) {
    threads.push_back(plat::Thread::start([&] {
      for (int i = 0; i < 2000; ++i) {
        semaphore.acquire();
        // Any second thread found inside at the same time marks an overlap.
        if (inside.fetch_add(1) != 0) overlap = true;
        ++shared;
        inside.fetch_sub(1);
        semaphore.release();
      }
    }));
  }
  for (auto& thread : threads) thread->join();
  EXPECT_FALSE(overlap);
  // Four threads times 2000 rounds gives 8000; the plain int only reaches that if no increments
  // were lost.
  EXPECT_EQ(shared, 8000);
  EXPECT_EQ(semaphore.count(), 1);
}

TEST(Semaphore, WaiterGetsTheUnitWhenReleased) {
  plat::Semaphore semaphore(0, 1);
  std::atomic<bool> got{false};
  auto thread = plat::Thread::start([&] {
    semaphore.acquire();
    got = true;
    semaphore.release();
  });
  // The count starts at 0, so the thread cannot have taken a unit before this release.
  ASSERT_FALSE(got);
  semaphore.release();
  ASSERT_TRUE(wait_until([&] { return got.load(); }));
  thread->join();
  EXPECT_EQ(semaphore.count(), 1);
}

}  // namespace
