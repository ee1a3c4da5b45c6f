// A window that records the messages its procedure gets, for the layer's tests.
#pragma once
#include <vector>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"

// One logged call of the window procedure: the message number and both parameters as they arrived.
struct Recorded {
  unsigned message;
  plat::WParam wparam;
  plat::LParam lparam;
};

class Recorder {
 public:
  explicit Recorder(int width = 200, int height = 150,
                    plat::WindowStyle style = plat::WindowStyle::Captioned) {
    // Called before every create_window, so a test can build a Recorder without any setup of its
    // own.
    plat::ensure_application();
    plat::WindowOptions options;
    options.title = "test";
    options.client_width = width;
    options.client_height = height;
    options.style = style;
    // Every message is logged before on_message sees it. A nonzero result from on_message is
    // returned as is, and zero falls through to default_window_proc, so a handler cannot report 0
    // as a handled result.
    options.proc = [this](plat::Window* w, unsigned m, plat::WParam wp, plat::LParam lp) -> plat::LResult {
      messages.push_back({m, wp, lp});
      if (on_message) {
        if (auto result = on_message(w, m, wp, lp)) return result;
      }
      return plat::default_window_proc(w, m, wp, lp);
    };
    window = plat::create_window(options);
  }
  // Destroys whatever window holds; a test that destroyed the window itself sets it to null first.
  ~Recorder() { plat::destroy_window(window); }

  // Messages of one kind, in order.
  std::vector<Recorded> of(unsigned message) const {
    // Copies the matching entries in arrival order with a linear scan over everything logged so
    // far.
    std::vector<Recorded> out;
    for (const Recorded& r : messages) {
      if (r.message == message) out.push_back(r);
    }
    return out;
  }

  plat::Window* window = nullptr;
  std::vector<Recorded> messages;
  std::function<plat::LResult(plat::Window*, unsigned, plat::WParam, plat::LParam)> on_message;
};

// Sends a Qt mouse event to a window's client area.
inline void send_mouse(plat::Window* window, QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* client = plat::client_widget(window);
  QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, buttons, modifiers);
  QCoreApplication::sendEvent(client, &event);
}

// Dispatches messages until `condition` holds (generous limit).
inline bool pump_until(const std::function<bool()>& condition, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The condition is checked before any pumping, so a condition that already holds returns true at
  // once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // A bounded wait keeps the loop checking the condition and the deadline even when no message
    // arrives.
    plat::wait_message_for(10);
    plat::dispatch_pending_messages();
  }
  return true;
}
