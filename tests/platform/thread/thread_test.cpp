/*
 * Tests the layer's threads: running and finishing, suspend and resume in either order, the
 * waiting handshake over many rounds, leaving early with exit_current_thread, telling which thread
 * is current, and the nice values given for each priority.
 */
#include "platform/thread/thread.h"

#include <atomic>

#include <gtest/gtest.h>

#include "tests/platform/thread/wait_until.h"

namespace {

TEST(Thread, RunsItsBodyAndFinishes) {
  std::atomic<int> ran{0};
  auto thread = plat::Thread::start([&] { ran = 1; });
  ASSERT_NE(thread, nullptr);
  thread->join();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(thread->finished());
  thread->stop();  // harmless once finished
}

// A resume that comes before the suspend must be kept, so the later suspend_self returns at once
// instead of hanging.
TEST(Thread, ResumeBeforeSuspendIsNotLost) {
  std::atomic<bool> may_suspend{false};
  std::atomic<bool> passed{false};
  auto thread = plat::Thread::start([&] {
    while (!may_suspend) std::this_thread::yield();
    plat::suspend_self();
    passed = true;
  });
  thread->resume();  // before the thread suspends
  may_suspend = true;
  ASSERT_TRUE(wait_until([&] { return passed.load(); }));
  thread->join();
}

// The handshake of a device thread: mark waiting, suspend; the waker resumes
// only a thread marked waiting. Many rounds must never hang.
TEST(Thread, SuspendResumeHandshakeLosesNoWakeUp) {
  constexpr int kRounds = 3000;
  // The thread sets 0 just before suspending; the waker flips 0 back to 1 and only then resumes,
  // so a thread is resumed only while marked waiting.
  std::atomic<int> state{1};  // 1 running, 0 waiting
  std::atomic<int> rounds{0};
  auto thread = plat::Thread::start([&] {
    for (int i = 0; i < kRounds; ++i) {
      state = 0;
      plat::suspend_self();
      rounds = i + 1;
    }
  });
  for (int i = 0; i < kRounds; ++i) {
    ASSERT_TRUE(wait_until([&] { return state.load() == 0; })) << "round " << i;
    int expected = 0;
    // The thread may have marked itself waiting without having suspended yet; that resume then
    // comes first and must be kept, as tested above.
    if (state.compare_exchange_strong(expected, 1)) thread->resume();
    // Waiting for the round to be counted keeps the next 0 seen from being left over from the
    // round just done.
    ASSERT_TRUE(wait_until([&] { return rounds.load() == i + 1; })) << "round " << i;
  }
  thread->join();
  EXPECT_EQ(rounds, kRounds);
}

TEST(Thread, SuspendedIsVisibleToTheOwner) {
  auto thread = plat::Thread::start([] { plat::suspend_self(); });
  ASSERT_TRUE(wait_until([&] { return thread->suspended(); }));
  thread->resume();
  thread->join();
  EXPECT_FALSE(thread->suspended());
}

TEST(Thread, ExitCurrentThreadSkipsTheRest) {
  std::atomic<bool> after{false};
  auto thread = plat::Thread::start([&] {
    plat::exit_current_thread();
    after = true;
  });
  thread->join();
  EXPECT_TRUE(thread->finished());
  EXPECT_FALSE(after);
}

TEST(Thread, ExitCurrentThreadOutsideLayerThreadsReturns) {
  // On a thread the layer did not start, the call returns and the code after it goes on.
  plat::exit_current_thread();  // the test's own thread goes on
  EXPECT_FALSE(plat::in_layer_thread());
}

TEST(Thread, IsCurrentOnlyOnItself) {
  std::atomic<int> seen{-1};
  std::unique_ptr<plat::Thread> thread;
  std::atomic<bool> ready{false};
  // The body waits for ready because it reads the handle, which is assigned only after start
  // returns.
  thread = plat::Thread::start([&] {
    while (!ready) std::this_thread::yield();
    // Records 1 only if both the handle and the layer agree this is the current thread.
    seen = thread->is_current() && plat::in_layer_thread() ? 1 : 0;
  });
  ready = true;
  thread->join();
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(thread->is_current());
}

TEST(Thread, LowerPrioritiesHaveHigherNiceValues) {
  std::atomic<bool> done{false};
  auto body = [&] { while (!done) plat::sleep_for_ms(1); };
  auto normal = plat::Thread::start(body, plat::Priority::Normal);
  auto below = plat::Thread::start(body, plat::Priority::BelowNormal);
  auto lowest = plat::Thread::start(body, plat::Priority::Lowest);
  // Polled rather than read once, so the check passes as soon as the expected order of nice values
  // is seen.
  ASSERT_TRUE(wait_until([&] { return below->nice_value() > normal->nice_value(); }));
  ASSERT_TRUE(wait_until([&] { return lowest->nice_value() > below->nice_value(); }));
  // Lets the three bodies leave their loops before the handles are destroyed.
  done = true;
}

}  // namespace
