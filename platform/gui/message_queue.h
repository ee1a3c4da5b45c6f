// The message queue of the UI thread and the loop functions around it. Qt
// events on the thread's windows become queued messages; posting is allowed
// from any thread and wakes the Qt event loop. Messages sent from another
// thread are delivered while the UI thread is inside peek, get or wait.
#pragma once
#include <functional>

#include "platform/gui/messages.h"

namespace plat {

// Appends a message for the window's thread; any thread. False when the
// window does not exist.
bool post_message(Window* window, unsigned message, WParam wparam, LParam lparam);

// Calls the window procedure and returns its result. On the window's thread
// it is a direct call; from another thread the message is handed to the UI
// thread, and the caller waits until it has been handled (a forced stop of the
// caller ends the wait). 0 when the window does not exist.
LResult send_message(Window* window, unsigned message, WParam wparam, LParam lparam);

// Posts WM_QUIT with the exit code to the calling thread's queue.
void post_quit_message(int exit_code);

// Looks at the next message; takes it out of the queue when `remove` is set.
// Handles Qt's pending events first (so input becomes messages). No waiting.
bool peek_message(Message& message, bool remove);
// Takes the next message, waiting for one. False when it is WM_QUIT.
bool get_message(Message& message);
// Waits until a message is in the queue.
void wait_message();
// Waits at most `milliseconds`; returns whether a message is in the queue.
bool wait_message_for(int milliseconds);

// Turns a WM_KEYDOWN that types text into WM_CHAR messages (one per GBK byte,
// posted to the same window). Returns whether it posted any.
bool translate_message(const Message& message);
// Calls the message's window procedure (nothing for dead or absent windows).
LResult dispatch_message(const Message& message);

// Takes and dispatches every message already queued (with translation); stops
// at WM_QUIT, which it leaves queued. Returns the number dispatched. Handy in
// tests; programs run their own loops.
int dispatch_pending_messages();

// Runs a modal loop: takes, translates and dispatches the thread's messages
// until `done` returns true. WM_QUIT ends the loop early and is put back for
// the outer loop; the result is then false. While the loop runs, other
// windows keep getting their messages (timers, posted commands).
// `poll_ms` > 0 makes the loop also check `done` that often without messages.
bool run_modal_loop(const std::function<bool()>& done, int poll_ms = 0);

}  // namespace plat
