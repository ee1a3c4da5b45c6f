// Internal: what a Window handle holds, and the widgets that turn Qt events
// into messages. Not part of the layer's interface.
#pragma once
#include <atomic>
#include <map>
#include <mutex>

#include <QDialog>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/gui/input.h"
#include "platform/gui/window.h"

class QAction;
class QMenuBar;

namespace plat {

class MessageQueue;
struct DialogState;

// The client area: input, painting of the presented picture.
class ClientWidget : public QWidget {
 public:
  ClientWidget(Window* owner, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;  // also takes the presented rectangles to repaint

 private:
  void post_mouse(unsigned message, QMouseEvent* event);
  Window* owner_;
};

// The top-level frame of an ordinary window: close box, moves, minimising.
class FrameWidget : public QWidget {
 public:
  explicit FrameWidget(Window* owner);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Keys that no child takes (the menu bar's focus after a menu closed with
  // Escape, no focused child at all) are the window's, as the client's are.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  Window* owner_;
};

class Window {
 public:
  WindowProc proc;
  MessageQueue* queue = nullptr;
  QWidget* top = nullptr;     // FrameWidget, or the dialog
  QWidget* client = nullptr;  // ClientWidget, or the dialog
  QMenuBar* menu_bar = nullptr;
  std::map<int, QAction*> menu_actions;
  DialogState* dialog = nullptr;  // set for dialogs
  QRegion mask;
  bool has_mask = false;

  // The picture shown in the client area; written by present() on any thread.
  std::mutex picture_mutex;
  QImage picture;
  // What presents changed since the window last asked to be repainted (under
  // picture_mutex): one posted event takes all of it to update().
  QRegion presented_pending;

  std::atomic<int> origin_x{0}, origin_y{0};

  // Mouse buttons as dispatched messages left them, for poll_mouse_button().
  std::mutex buttons_mutex;
  ButtonLatch buttons[3];

  void update_origin();
};

// Live windows. Lock order: the registry, then a queue.
std::mutex& window_registry_mutex();
// is_window() for a caller that already holds the registry mutex.
bool is_window_with_registry_lock(Window* window);
void register_window(Window* window);
void unregister_window(Window* window);

// Calls the window's procedure directly on the current thread.
LResult call_window_proc(Window* window, unsigned message, WParam wparam, LParam lparam);

// Feeds the window's button latches from a message about to be dispatched.
void note_button_message(Window* window, unsigned message);

// Records a cursor position from a mouse event.
void note_cursor(QPoint global);

}  // namespace plat
