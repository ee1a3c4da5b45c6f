/*
 * Gives each thread a message queue built on Qt's event loop. Posted messages, messages sent from
 * other threads, timers and pending paints share one mutex. Any thread may post, and a single
 * custom event to the QueueWaker wakes the owning thread's Qt loop. The owner drains sent messages
 * before it reads posted ones. A timer has at most one WM_TIMER waiting and a window at most one
 * WM_PAINT. The public functions at the end build the get, peek, translate and dispatch cycle on
 * these.
 */
#include "platform/gui/message_queue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "platform/gui/application.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/window_impl.h"
#include "platform/thread/stop_guard.h"

namespace plat {

namespace {
constexpr QEvent::Type kWakeEvent = QEvent::User;
}

// The wake event's real job is to make processEvents return so that wait() checks the queue again;
// here it only re-allows posting and re-arms the timer if timers changed.
bool QueueWaker::event(QEvent* event) {
  if (event->type() == kWakeEvent) {
    queue_->on_wake();
    return true;
  }
  return QObject::event(event);
}

// owner_ is the creating thread; send_message compares against it to call the window procedure
// directly or queue the message.
MessageQueue::MessageQueue() : owner_(std::this_thread::get_id()) {
  ensure_application();
  // The waker is created on this thread, so Qt delivers its wake events and its timer's timeouts
  // here.
  waker_ = new QueueWaker(this);  // both live as long as the thread's queue
  timer_ = new QTimer(waker_);
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, waker_, [this] { fire_timers(); });
}

MessageQueue& this_thread_queue() {
  // One queue per thread, created on first use.
  thread_local MessageQueue* queue = new MessageQueue();  // never freed: windows may outlive statics
  return *queue;
}

void MessageQueue::wake() {
  // Only the first wake since the last on_wake posts an event; later calls find the flag set and
  // post nothing, so at most one wake event waits.
  if (!wake_posted_.exchange(true)) QCoreApplication::postEvent(waker_, new QEvent(kWakeEvent));
}

void MessageQueue::interrupt() {
  // interrupted_ lets wait() return with nothing posted; modal loops use it to recheck their done
  // condition.
  interrupted_ = true;
  wake();
}

void MessageQueue::on_wake() {
  wake_posted_ = false;
  // Calls from other threads only raise timers_changed_; the QTimer is restarted here, on the
  // thread it belongs to.
  if (timers_changed_.exchange(false)) schedule_timer();
}

void MessageQueue::post(Message message) {
  {
    StopGuard guard;
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(message));
  }
  wake();
}

void MessageQueue::push_sent(std::shared_ptr<SentMessage> sent) {
  {
    StopGuard guard;
    std::lock_guard lock(mutex_);
    sent_.push_back(std::move(sent));
  }
  wake();
}

// Each record is taken out under the lock but run without it, so the window procedure may post or
// send again. A window that is already gone gives result 0, and the record is still marked done so
// its sender stops waiting.
void MessageQueue::deliver_sent() {
  for (;;) {
    std::shared_ptr<SentMessage> sent;
    {
      std::lock_guard lock(mutex_);
      if (sent_.empty()) return;
      sent = sent_.front();
      sent_.pop_front();
    }
    LResult result = 0;
    if (is_window(sent->window)) {
      result = call_window_proc(sent->window, sent->message, sent->wparam, sent->lparam);
    }
    sent_done_.update([&] {
      sent->result = result;
      sent->done = true;
    });
  }
}

bool MessageQueue::front(Message& message, bool remove) {
  std::lock_guard lock(mutex_);
  if (posted_.empty()) return false;
  if (!remove) {
    message = posted_.front();
    return true;
  }
  message = std::move(posted_.front());
  posted_.pop_front();
  // Taking a WM_TIMER clears its pending flag, letting fire_timers queue the next one; taking a
  // WM_PAINT lets post_paint queue another.
  if (message.message == WM_TIMER) {
    auto it = timers_.find({message.window, static_cast<int>(message.wparam)});
    if (it != timers_.end()) it->second.pending = false;
  } else if (message.message == WM_PAINT) {
    paint_pending_.erase(message.window);
  }
  return true;
}

bool MessageQueue::has_posted() {
  std::lock_guard lock(mutex_);
  return !posted_.empty();
}

void MessageQueue::wait(int timeout_ms) {
  // A negative timeout waits without a deadline; 0 returns after one delivery of sent messages.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    deliver_sent();
    if (has_posted() || interrupted_.exchange(false)) return;
    if (timeout_ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // duration_cast truncates, so the +1 below makes sure the deadline has passed when the timer
      // fires; e.g. 12.4 ms left arms a 13 ms timer.
      if (left.count() <= 0) return;
      // A single-shot timer ends the Qt wait at the deadline.
      QTimer::singleShot(static_cast<int>(left.count()) + 1, waker_, [this] { interrupt(); });
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void MessageQueue::drop_window(Window* window) {
  std::deque<std::shared_ptr<SentMessage>> orphans;
  {
    std::lock_guard lock(mutex_);
    // Everything queued for the window goes, including its timers and its pending paint.
    std::erase_if(posted_, [window](const Message& m) { return m.window == window; });
    for (auto it = timers_.begin(); it != timers_.end();) {
      it = it->first.first == window ? timers_.erase(it) : std::next(it);
    }
    paint_pending_.erase(window);
    for (auto it = sent_.begin(); it != sent_.end();) {
      if ((*it)->window == window) {
        orphans.push_back(*it);
        it = sent_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Sent records are marked done without being run, so their senders stop waiting.
  for (auto& sent : orphans) sent_done_.update([&] { sent->done = true; });
}

bool MessageQueue::set_timer(Window* window, int id, int period_ms) {
  {
    StopGuard guard;
    std::lock_guard lock(mutex_);
    TimerEntry& entry = timers_[{window, id}];
    // Periods below 1 ms become 1; the first WM_TIMER is due one period from now, and setting an
    // existing id restarts its period.
    entry.period_ms = period_ms < 1 ? 1 : period_ms;
    entry.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(entry.period_ms);
  }
  timers_changed_ = true;
  wake();
  return true;
}

void MessageQueue::kill_timer(Window* window, int id) {
  {
    StopGuard guard;
    std::lock_guard lock(mutex_);
    timers_.erase({window, id});
  }
  timers_changed_ = true;
  wake();
}

bool MessageQueue::timer_running(Window* window, int id) {
  StopGuard guard;
  std::lock_guard lock(mutex_);
  return timers_.count({window, id}) != 0;
}

void MessageQueue::fire_timers() {
  const auto now = std::chrono::steady_clock::now();
  bool posted = false;
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : timers_) {
      if (entry.due > now) continue;
      // A timer whose previous WM_TIMER is still waiting posts nothing, so a slow reader sees one
      // message, not a backlog.
      if (!entry.pending) {
        Message m;
        m.window = key.first;
        m.message = WM_TIMER;
        m.wparam = static_cast<WParam>(key.second);
        posted_.push_back(std::move(m));
        entry.pending = true;
        posted = true;
      }
      // The next due time counts from now, so a late firing does not catch up with missed periods.
      entry.due = now + std::chrono::milliseconds(entry.period_ms);
    }
  }
  // Re-arms the QTimer for the earliest remaining due time.
  schedule_timer();
  if (posted) wake();
}

void MessageQueue::schedule_timer() {
  std::chrono::steady_clock::time_point earliest = std::chrono::steady_clock::time_point::max();
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : timers_) earliest = std::min(earliest, entry.due);
  }
  if (earliest == std::chrono::steady_clock::time_point::max()) {
    timer_->stop();
    return;
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      earliest - std::chrono::steady_clock::now());
  // An overdue timer is armed with 0 and fires on the next event loop pass.
  timer_->start(static_cast<int>(std::max<int64_t>(0, left.count())));
}

void MessageQueue::post_paint(Window* window) {
  {
    std::lock_guard lock(mutex_);
    // insert fails when a WM_PAINT for the window is already waiting, so paints merge.
    if (!paint_pending_.insert(window).second) return;
    Message m;
    m.window = window;
    m.message = WM_PAINT;
    posted_.push_back(std::move(m));
  }
  wake();
}

// ---- the public loop functions ----

bool post_message(Window* window, unsigned message, WParam wparam, LParam lparam) {
  // The window is checked and its queue used under the registry lock, so the queue belongs to a
  // registered window while the message is posted.
  StopGuard guard;
  std::lock_guard lock(window_registry_mutex());
  if (!is_window_with_registry_lock(window)) return false;
  Message m;
  m.window = window;
  m.message = message;
  m.wparam = wparam;
  m.lparam = lparam;
  window->queue->post(std::move(m));
  return true;
}

LResult send_message(Window* window, unsigned message, WParam wparam, LParam lparam) {
  MessageQueue* queue = nullptr;
  auto sent = std::make_shared<SentMessage>(SentMessage{window, message, wparam, lparam});
  {
    StopGuard guard;
    std::lock_guard lock(window_registry_mutex());
    if (!is_window_with_registry_lock(window)) return 0;
    queue = window->queue;
    // Only another thread's queue gets the record; a send to this thread's own window runs the
    // procedure directly below.
    if (queue->owner() != std::this_thread::get_id()) queue->push_sent(sent);
  }
  if (queue->owner() == std::this_thread::get_id()) {
    return call_window_proc(window, message, wparam, lparam);
  }
  // The record is shared: if this thread is stopped while waiting, the UI
  // thread still finishes the message into a live record.
  queue->sent_done().wait([&] { return sent->done; });
  // The UI thread writes the result before marking the record done, and this thread returns only
  // once it is done.
  return sent->result;
}

void post_quit_message(int exit_code) {
  // WM_QUIT has no window and goes to the caller's own queue; get_message returns false when it
  // reaches it.
  Message m;
  m.message = WM_QUIT;
  m.wparam = static_cast<WParam>(exit_code);
  this_thread_queue().post(std::move(m));
}

bool peek_message(Message& message, bool remove) {
  MessageQueue& queue = this_thread_queue();
  // Processing Qt events first turns pending input into messages and handles wake events; sent
  // messages are then run before a posted one is returned.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  queue.deliver_sent();
  return queue.front(message, remove);
}

bool get_message(Message& message) {
  MessageQueue& queue = this_thread_queue();
  for (;;) {
    // WM_QUIT is removed and returned, with false.
    if (peek_message(message, true)) return message.message != WM_QUIT;
    queue.wait(-1);
  }
}

void wait_message() {
  MessageQueue& queue = this_thread_queue();
  while (!queue.has_posted()) queue.wait(-1);
}

bool wait_message_for(int milliseconds) {
  MessageQueue& queue = this_thread_queue();
  // A negative time counts as 0, which returns after running sent messages once.
  if (!queue.has_posted()) queue.wait(milliseconds < 0 ? 0 : milliseconds);
  return queue.has_posted();
}

bool translate_message(const Message& message) {
  if (message.message != WM_KEYDOWN || message.text.empty() || !is_window(message.window)) {
    return false;
  }
  // One WM_CHAR per byte, in order: a two-byte GBK character gives two WM_CHARs, queued behind
  // anything already posted.
  for (unsigned char byte : message.text) {
    Message ch;
    ch.window = message.window;
    ch.message = WM_CHAR;
    ch.wparam = byte;
    ch.modifiers = message.modifiers;
    message.window->queue->post(std::move(ch));
  }
  return true;
}

LResult dispatch_message(const Message& message) {
  if (!message.window || !is_window(message.window)) return 0;
  // The latch is updated before the procedure runs, so a poll made while handling the message
  // already sees it.
  note_button_message(message.window, message.message);
  return call_window_proc(message.window, message.message, message.wparam, message.lparam);
}

int dispatch_pending_messages() {
  int count = 0;
  Message m;
  // Peeking first leaves WM_QUIT in the queue for get_message; the second peek removes that same
  // front message, since only this thread takes from the queue.
  while (peek_message(m, false)) {
    if (m.message == WM_QUIT) break;
    peek_message(m, true);
    translate_message(m);
    dispatch_message(m);
    ++count;
  }
  return count;
}

bool run_modal_loop(const std::function<bool()>& done, int poll_ms) {
  MessageQueue& queue = this_thread_queue();
  while (!done()) {
    Message m;
    if (peek_message(m, true)) {
      if (m.message == WM_QUIT) {
        post_quit_message(static_cast<int>(m.wparam));
        return false;
      }
      translate_message(m);
      dispatch_message(m);
      continue;
    }
    // Checked again before waiting because dispatching or processing events may have met the
    // condition, which would otherwise wait for a message that might not come.
    if (done()) break;
    // A positive poll_ms bounds each wait, so conditions that no message signals are rechecked.
    queue.wait(poll_ms > 0 ? poll_ms : -1);
  }
  return true;
}

}  // namespace plat
