/*
 * Tests the plat message queue and timers through a Recorder window whose procedure logs every
 * message it gets. In the cross-thread cases a helper thread posts, sends or starts a timer while
 * this thread, which created the window, pumps with get_message or pump_until. A send from another
 * thread is expected to block until this thread dispatches it. The peek, quit and timer-count
 * cases first drain pending messages with dispatch_pending_messages, so show or size messages from
 * window creation cannot be mistaken for the test's own. Timer cases count WM_TIMER entries by the
 * timer id in wparam and kill each timer before the Recorder goes away.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/gui/timers.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

TEST(Queue, PostFromAnotherThreadWakesGetMessage) {
  Recorder r;
  std::thread poster([&] {
    // The delay makes it likely that get_message below is already blocked when the post arrives,
    // so the wake-up path is the one exercised.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    post_message(r.window, WM_USER + 1, 11, 22);
  });
  Message m;
  // get_message returns true for an ordinary message; false is kept for WM_QUIT, as
  // QuitMessageCarriesItsCode checks.
  ASSERT_TRUE(get_message(m));
  poster.join();
  // Other messages (show, size) may come first; find ours.
  while (m.message != WM_USER + 1) ASSERT_TRUE(get_message(m));
  EXPECT_EQ(m.window, r.window);
  EXPECT_EQ(m.wparam, 11u);
  EXPECT_EQ(m.lparam, 22);
}

TEST(Queue, SendFromAnotherThreadWaitsForTheUiThread) {
  Recorder r;
  r.on_message = [](Window*, unsigned m, WParam wp, LParam) -> LResult {
    // Doubling makes the round trip visible: 21 sent comes back as 42. Every other message gets 0,
    // which the Recorder procedure treats as unhandled and passes to default_window_proc.
    return m == WM_USER + 2 ? static_cast<LResult>(wp * 2) : 0;
  };
  // Both are atomics because the sender thread writes them while this thread reads them. The -1 is
  // a value the handler never returns for this message.
  std::atomic<LResult> result{-1};
  std::atomic<bool> returned{false};
  std::thread sender([&] {
    result = send_message(r.window, WM_USER + 2, 21, 0);
    returned = true;
  });
  // The sender cannot return before this thread handles the message.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // This thread has not pumped in 50 ms, so a finished send or a logged WM_USER + 2 would mean the
  // message was handled on the sender's thread.
  EXPECT_FALSE(returned);
  EXPECT_TRUE(r.of(WM_USER + 2).empty());
  // Pumping here is what lets the queued send reach the procedure; the loop stops as soon as the
  // sender has stored its result.
  ASSERT_TRUE(pump_until([&] { return returned.load(); }));
  sender.join();
  EXPECT_EQ(result, 42);
  // Exactly one entry shows the send was dispatched once, not once per wait.
  EXPECT_EQ(r.of(WM_USER + 2).size(), 1u);
}

TEST(Queue, SendOnTheOwnThreadCallsDirectly) {
  Recorder r;
  r.on_message = [](Window*, unsigned m, WParam, LParam) -> LResult { return m == WM_USER ? 7 : 0; };
  // On the window's own thread the procedure's result comes back at once, with no pumping in
  // between.
  EXPECT_EQ(send_message(r.window, WM_USER, 0, 0), 7);
}

TEST(Queue, PeekWithoutRemovingKeepsTheMessage) {
  Recorder r;
  dispatch_pending_messages();
  post_message(r.window, WM_USER + 3, 0, 0);
  Message m;
  // false leaves the message queued, so the second peek with true finds it again and removes it,
  // and the third finds an empty queue.
  ASSERT_TRUE(peek_message(m, false));
  EXPECT_EQ(m.message, WM_USER + 3u);
  ASSERT_TRUE(peek_message(m, true));
  EXPECT_EQ(m.message, WM_USER + 3u);
  EXPECT_FALSE(peek_message(m, false));
}

TEST(Queue, QuitMessageCarriesItsCode) {
  dispatch_pending_messages();
  post_quit_message(5);
  Message m;
  // The quit message makes get_message return false but still fills m, with the code from
  // post_quit_message in wparam.
  EXPECT_FALSE(get_message(m));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wparam, 5u);
}

TEST(Queue, DestroyedWindowsGetNothing) {
  auto* r = new Recorder;
  Window* w = r->window;
  post_message(w, WM_USER, 0, 0);
  delete r;  // destroys the window and drops its messages
  EXPECT_FALSE(is_window(w));
  // Both posting and sending to the destroyed handle fail; the send reports 0 instead of calling a
  // procedure.
  EXPECT_FALSE(post_message(w, WM_USER, 0, 0));
  EXPECT_EQ(send_message(w, WM_USER, 0, 0), 0);
  dispatch_pending_messages();  // must not reach the freed window
}

TEST(Queue, CloseDestroysByDefault) {
  Recorder r;
  Window* w = r.window;
  // No on_message is set, so WM_CLOSE falls through to default_window_proc, which is expected to
  // destroy the window and deliver WM_DESTROY exactly once.
  post_message(w, WM_CLOSE, 0, 0);
  dispatch_pending_messages();
  EXPECT_FALSE(is_window(w));
  EXPECT_EQ(r.of(WM_DESTROY).size(), 1u);
  // Cleared so ~Recorder passes null to destroy_window instead of the handle that is already gone.
  r.window = nullptr;
}

TEST(Timers, PostTimerMessagesWithTheirIds) {
  Recorder r;
  set_timer(r.window, 3, 5);
  set_timer(r.window, 4, 5);
  ASSERT_TRUE(pump_until([&] {
    int three = 0, four = 0;
    // Each WM_TIMER is counted by the id in wparam; any id other than 3 counts as 4.
    for (auto& t : r.of(WM_TIMER)) (t.wparam == 3 ? three : four)++;
    // Two of each shows that both timers repeat rather than fire once.
    return three >= 2 && four >= 2;
  }));
  kill_timer(r.window, 3);
  kill_timer(r.window, 4);
  EXPECT_FALSE(timer_running(r.window, 3));
}

TEST(Timers, AtMostOneTimerMessageWaits) {
  Recorder r;
  dispatch_pending_messages();
  // A 1 ms period fires many times during the roughly 60 ms loop below.
  set_timer(r.window, 1, 1);
  // Let the Qt loop run for a while without taking messages out.
  for (int i = 0; i < 30; ++i) {
    // Only Qt events are processed here, so timer expiries happen but nothing is taken off the
    // plat queue until the drain below.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  int waiting = 0;
  Message m;
  while (peek_message(m, true)) {
    if (m.message == WM_TIMER && m.window == r.window) ++waiting;
  }
  // Exactly one pending WM_TIMER means repeated expiries do not pile up in the queue.
  EXPECT_EQ(waiting, 1);
  kill_timer(r.window, 1);
}

TEST(Timers, SettingARunningTimerAgainKeepsOneTimerWithTheNewPeriod) {
  Recorder r;
  // With an hour's period, only the restart can make this timer fire within the test.
  set_timer(r.window, 9, 60 * 60 * 1000);  // an hour
  EXPECT_TRUE(timer_running(r.window, 9));
  set_timer(r.window, 9, 5);  // restarted, now fast
  // Three messages within the deadline show the new 5 ms period took effect on the same id.
  ASSERT_TRUE(pump_until([&] { return r.of(WM_TIMER).size() >= 3; }));
  kill_timer(r.window, 9);
}

TEST(Timers, StartedFromAnotherThread) {
  Recorder r;
  std::thread starter([&] { set_timer(r.window, 2, 5); });
  starter.join();
  // The timer was started on another thread, but its messages are expected on this thread's queue,
  // reached by pumping here.
  ASSERT_TRUE(pump_until([&] { return !r.of(WM_TIMER).empty(); }));
  EXPECT_EQ(r.of(WM_TIMER)[0].wparam, 2u);
  kill_timer(r.window, 2);
}

}  // namespace
