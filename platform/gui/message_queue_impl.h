// Internal: the queue of one UI thread, its sent messages and its timers.
#pragma once
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include <QObject>

#include "platform/gui/messages.h"
#include "platform/thread/wait_point.h"

class QTimer;

namespace plat {

struct SentMessage {
  Window* window;
  unsigned message;
  WParam wparam;
  LParam lparam;
  LResult result = 0;
  bool done = false;
};

struct TimerEntry {
  int period_ms = 0;
  std::chrono::steady_clock::time_point due;
  bool pending = false;  // a WM_TIMER of it waits in the queue
};

class MessageQueue;

// Lives on the UI thread; events posted to it wake the Qt event loop.
class QueueWaker : public QObject {
 public:
  explicit QueueWaker(MessageQueue* queue) : queue_(queue) {}
  bool event(QEvent* event) override;

 private:
  MessageQueue* queue_;
};

class MessageQueue {
 public:
  MessageQueue();

  // Any thread. `lock` must not be held by the caller.
  void post(Message message);
  void push_sent(std::shared_ptr<SentMessage> sent);
  void wake();
  void interrupt();  // makes a running wait return

  // UI thread.
  void deliver_sent();
  bool front(Message& message, bool remove);
  bool has_posted();
  void wait(int timeout_ms);  // returns on a message, an interrupt or the timeout
  void drop_window(Window* window);

  // Timers (any thread).
  bool set_timer(Window* window, int id, int period_ms);
  void kill_timer(Window* window, int id);
  bool timer_running(Window* window, int id);

  // Paint requests: at most one WM_PAINT per window in the queue.
  void post_paint(Window* window);

  std::thread::id owner() const { return owner_; }
  WaitPoint& sent_done() { return sent_done_; }

  // Called on the UI thread when the waker's event arrives.
  void on_wake();

 private:
  void fire_timers();
  void schedule_timer();

  std::thread::id owner_;
  std::mutex mutex_;
  std::deque<Message> posted_;
  std::deque<std::shared_ptr<SentMessage>> sent_;
  std::map<std::pair<Window*, int>, TimerEntry> timers_;
  std::set<Window*> paint_pending_;
  WaitPoint sent_done_;
  std::atomic<bool> wake_posted_{false};
  std::atomic<bool> interrupted_{false};
  std::atomic<bool> timers_changed_{false};
  QueueWaker* waker_ = nullptr;
  QTimer* timer_ = nullptr;
};

// The calling thread's queue (made on first use; needs the application).
MessageQueue& this_thread_queue();

}  // namespace plat
