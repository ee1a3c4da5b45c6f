/*
 * Builds each Window as a Qt frame widget holding a fixed-size client widget, and turns Qt input
 * and window events into messages posted to the queue of the thread that created it. The program
 * draws into Surfaces, and present copies them into the window's picture under picture_mutex, from
 * any thread. present records each changed rectangle in presented_pending and posts a single
 * event, which makes the client repaint just those rectangles. A registry of live windows, guarded
 * by its own mutex, lets is_window and the timer functions turn away destroyed pointers.
 * Procedures are reached through call_window_proc, and default handling destroys a window on
 * WM_CLOSE.
 */
#include "platform/gui/window.h"

#include <algorithm>
#include <unordered_set>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/gui/application.h"
#include "platform/gui/input.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/resources.h"
#include "platform/gui/surface.h"
#include "platform/gui/window_impl.h"
#include "platform/thread/stop_guard.h"

namespace plat {

namespace {

// Read or changed only with window_registry_mutex held.
std::unordered_set<Window*>& live_windows() {
  static std::unordered_set<Window*> windows;
  return windows;
}

// The last known cursor position in global coordinates, updated by mouse events and
// set_cursor_position; atomics let any thread read it without a lock.
std::atomic<int> g_cursor_x{0}, g_cursor_y{0};

// A 32-bit format whose top byte is 0xFF, which present writes explicitly into each pixel.
QImage::Format kPictureFormat = QImage::Format_RGB32;

}  // namespace

std::mutex& window_registry_mutex() {
  static std::mutex mutex;
  return mutex;
}

// The caller must hold window_registry_mutex; a null window is never live.
bool is_window_with_registry_lock(Window* window) { return window && live_windows().count(window) != 0; }

void register_window(Window* window) {
  std::lock_guard lock(window_registry_mutex());
  live_windows().insert(window);
}

void unregister_window(Window* window) {
  std::lock_guard lock(window_registry_mutex());
  live_windows().erase(window);
}

bool is_window(Window* window) {
  StopGuard guard;
  std::lock_guard lock(window_registry_mutex());
  return is_window_with_registry_lock(window);
}

LResult call_window_proc(Window* window, unsigned message, WParam wparam, LParam lparam) {
  // A copy, so that the procedure may destroy its own window.
  WindowProc proc = window->proc;
  // A window without a procedure gets default handling, so WM_CLOSE still destroys it.
  if (!proc) return default_window_proc(window, message, wparam, lparam);
  return proc(window, message, wparam, lparam);
}

void note_cursor(QPoint global) {
  g_cursor_x = global.x();
  g_cursor_y = global.y();
}

void Window::update_origin() {
  // Caches the client's global top-left corner, which client_origin_on_screen returns without
  // touching Qt.
  const QPoint origin = client->mapToGlobal(QPoint(0, 0));
  origin_x = origin.x();
  origin_y = origin.y();
}

// ---- widgets ----

ClientWidget::ClientWidget(Window* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  // With mouse tracking, moves arrive even with no button held, so every move posts WM_MOUSEMOVE.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // paintEvent covers its whole region from the picture, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Posted by present() when the first rectangle since the last repaint is waiting.
constexpr QEvent::Type kPresentedEvent = static_cast<QEvent::Type>(QEvent::User + 1);

void ClientWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // present writes the picture from other threads, so it is read only under its mutex.
  std::lock_guard lock(owner_->picture_mutex);
  // Only what is to be repainted: a present changes a key or an LCD, not the face.
  for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), owner_->picture, r);
}

bool ClientWidget::event(QEvent* event) {
  if (event->type() != kPresentedEvent) return QWidget::event(event);
  QRegion region;
  {
    std::lock_guard lock(owner_->picture_mutex);
    // The swap empties presented_pending under the lock, so the next present finds it empty and
    // posts a new event; each event repaints everything gathered before it.
    region.swap(owner_->presented_pending);
  }
  update(region);
  return true;
}

void ClientWidget::post_mouse(unsigned message, QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  note_cursor(event->globalPosition().toPoint());
  // With a mask, mouse events outside it are ignored rather than posted, while the cursor position
  // is still recorded.
  if (owner_->has_mask && !owner_->mask.contains(at)) {
    event->ignore();
    return;
  }
  Message m;
  m.window = owner_;
  m.message = message;
  // wParam packs the buttons and modifiers, and lParam packs the client coordinates.
  m.wparam = mouse_flags_of(event->buttons().toInt(), event->modifiers().toInt());
  m.lparam = make_lparam(at.x(), at.y());
  m.modifiers = modifiers_of(event->modifiers().toInt());
  owner_->queue->post(std::move(m));
}

namespace {
// Other buttons map to WM_NULL; the press and release handlers post only when the result is
// non-zero.
unsigned down_message(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return WM_LBUTTONDOWN;
    case Qt::RightButton: return WM_RBUTTONDOWN;
    case Qt::MiddleButton: return WM_MBUTTONDOWN;
    default: return WM_NULL;
  }
}
unsigned up_message(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return WM_LBUTTONUP;
    case Qt::RightButton: return WM_RBUTTONUP;
    case Qt::MiddleButton: return WM_MBUTTONUP;
    default: return WM_NULL;
  }
}
}  // namespace

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  if (unsigned m = down_message(event->button())) post_mouse(m, event);
}

// A second press of a double click is an ordinary button-down.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (unsigned m = up_message(event->button())) post_mouse(m, event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { post_mouse(WM_MOUSEMOVE, event); }

namespace {
void post_key(Window* window, unsigned message, QKeyEvent* event) {
  Message m;
  m.window = window;
  m.message = message;
  m.wparam = virtual_key_of(event->key());
  m.modifiers = modifiers_of(event->modifiers().toInt());
  // Only key-downs carry the typed text converted by typed_bytes; key-ups carry just the key and
  // modifiers.
  if (message == WM_KEYDOWN) m.text = typed_bytes(event->key(), event->text().toStdString());
  window->queue->post(std::move(m));
}
}  // namespace

void ClientWidget::keyPressEvent(QKeyEvent* event) { post_key(owner_, WM_KEYDOWN, event); }
void ClientWidget::keyReleaseEvent(QKeyEvent* event) { post_key(owner_, WM_KEYUP, event); }

// Text from an input method arrives as characters directly, one per GBK byte.
void ClientWidget::inputMethodEvent(QInputMethodEvent* event) {
  // Each byte of the converted commit string is posted as its own WM_CHAR, in order, so a two-byte
  // character arrives as two messages.
  const std::string bytes = typed_bytes(0, event->commitString().toStdString());
  for (unsigned char byte : bytes) {
    Message m;
    m.window = owner_;
    m.message = WM_CHAR;
    m.wparam = byte;
    owner_->queue->post(std::move(m));
  }
  event->accept();
}

void ClientWidget::resizeEvent(QResizeEvent*) {
  {
    std::lock_guard lock(owner_->picture_mutex);
    // Showing a window sends one resize of the size it already has: nothing to copy.
    if (owner_->picture.size() != size()) {
      // A new size keeps the old picture at the top-left and fills the rest with black; the image
      // is replaced under the lock, so present never writes into a picture of the wrong size.
      QImage grown(size(), kPictureFormat);
      grown.fill(Qt::black);
      QPainter painter(&grown);
      painter.drawImage(0, 0, owner_->picture);
      owner_->picture = grown;
    }
  }
  // The origin is refreshed before WM_SIZE is posted; lParam carries the new client width and
  // height.
  owner_->update_origin();
  const bool minimized = owner_->top->isMinimized();
  Message m;
  m.window = owner_;
  m.message = WM_SIZE;
  m.wparam = minimized ? SIZE_MINIMIZED : SIZE_RESTORED;
  m.lparam = make_lparam(width(), height());
  owner_->queue->post(std::move(m));
}

FrameWidget::FrameWidget(Window* owner) : owner_(owner) {}

// The close box asks the window procedure; WM_CLOSE's default destroys it.
void FrameWidget::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps Qt from closing the frame; the window goes away only when its
  // procedure, or the default, handles WM_CLOSE by destroying it.
  event->ignore();
  post_message(owner_, WM_CLOSE, 0, 0);
}

void FrameWidget::moveEvent(QMoveEvent*) {
  owner_->update_origin();
  // lParam is the client's origin on screen, not the frame's position.
  post_message(owner_, WM_MOVE, 0, make_lparam(owner_->origin_x, owner_->origin_y));
}

// WM_PAINT asks the program to draw its picture again: when the window is
// shown or comes back from being minimised (not for its own presents).
void FrameWidget::showEvent(QShowEvent*) {
  owner_->update_origin();
  owner_->queue->post_paint(owner_);
}

void FrameWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // Minimising posts WM_SIZE with a zero size; any other state change asks for a repaint through
    // post_paint.
    if (isMinimized()) {
      post_message(owner_, WM_SIZE, SIZE_MINIMIZED, 0);
    } else {
      owner_->queue->post_paint(owner_);
    }
  }
  QWidget::changeEvent(event);
}

// A key reaches the frame when the child with the focus left it (the menu bar
// takes only its navigation keys and mnemonics) or when no child has the
// focus: the program's loop gets it, so its accelerators work whatever the
// focus.
void FrameWidget::keyPressEvent(QKeyEvent* event) { post_key(owner_, WM_KEYDOWN, event); }
void FrameWidget::keyReleaseEvent(QKeyEvent* event) { post_key(owner_, WM_KEYUP, event); }

// ---- the public functions ----

Window* create_window(const WindowOptions& options) {
  ensure_application();
  // The Window is freed by destroy_window; its widgets belong to Qt, with the client a child of
  // the frame.
  auto* window = new Window;
  window->proc = options.proc;
  // Every message the window's widgets post goes to the creating thread's queue, so that thread's
  // loop serves the window.
  window->queue = &this_thread_queue();
  auto* frame = new FrameWidget(window);
  Qt::WindowFlags flags = Qt::Window;
  // Skinned windows have no system frame; the others show a title, a system menu, and minimise and
  // close buttons, but no maximise button.
  if (options.style == WindowStyle::Skinned) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  }
  frame->setWindowFlags(flags);
  frame->setWindowTitle(QString::fromStdString(options.title));
  if (options.icon_id != 0) {
    const QIcon icon = resource_icon(options.icon_id);
    if (!icon.isNull()) frame->setWindowIcon(icon);
  }
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A fixed-size layout makes the frame follow the client's fixed size, so resizing the client
  // resizes the whole window.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* client = new ClientWidget(window, frame);
  client->setFixedSize(std::max(1, options.client_width), std::max(1, options.client_height));
  layout->addWidget(client);
  window->top = frame;
  window->client = client;
  // The picture matches the client size from the start, so the resize sent on first show copies
  // nothing.
  window->picture = QImage(client->size(), kPictureFormat);
  window->picture.fill(Qt::black);
  // Registered before WM_CREATE, so is_window and the timer functions already accept the window
  // inside its procedure.
  register_window(window);
  call_window_proc(window, WM_CREATE, 0, 0);
  return window;
}

void destroy_window(Window* window) {
  // Pointers not in the registry are ignored, so destroying the same window a second time does
  // nothing.
  if (!is_window(window)) return;
  // WM_DESTROY reaches the procedure while the window is still registered; it is then unregistered
  // and its queued messages are dropped before the Window is deleted.
  call_window_proc(window, WM_DESTROY, 0, 0);
  unregister_window(window);
  window->queue->drop_window(window);
  QWidget* top = window->top;
  // Hidden at once; deleteLater defers freeing the frame to the event loop, so the frame can be
  // destroyed from inside its own event handlers.
  top->hide();
  if (!window->dialog) top->deleteLater();  // dialogs are freed by their runner
  delete window;
}

// Only WM_CLOSE has an effect; every message returns 0.
LResult default_window_proc(Window* window, unsigned message, WParam, LParam) {
  if (message == WM_CLOSE) destroy_window(window);
  return 0;
}

void set_window_proc(Window* window, WindowProc proc) { window->proc = std::move(proc); }

void show_window(Window* window, int show_command) {
  QWidget* top = window->top;
  // Hide, minimise and restore map directly onto Qt; any other command shows the window, restoring
  // it first if it is minimised.
  switch (show_command) {
    case SW_HIDE: top->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: top->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: top->showNormal(); break;
    default:
      if (top->isMinimized()) top->showNormal(); else top->show();
      break;
  }
  window->update_origin();
}

bool is_visible(Window* window) { return window->top->isVisible(); }
bool is_minimized(Window* window) { return window->top->isMinimized(); }

void set_window_title(Window* window, const std::string& title) {
  window->top->setWindowTitle(QString::fromStdString(title));
}

std::string window_title(Window* window) { return window->top->windowTitle().toStdString(); }

Size client_size(Window* window) { return {window->client->width(), window->client->height()}; }

void set_client_size(Window* window, int width, int height) {
  window->client->setFixedSize(std::max(1, width), std::max(1, height));
  // adjustSize lets the frame grow or shrink to fit the new client; a window whose top widget is
  // its client has nothing to adjust.
  if (window->top != window->client) window->top->adjustSize();
}

// The extra size is the difference between the frame and the inner geometry, plus the menu bar's
// preferred height when the window has a menu bar.
Size outer_size_for_client(Window* window, int client_width, int client_height) {
  const QRect frame = window->top->frameGeometry();
  const QRect inner = window->top->geometry();
  int extra_height = frame.height() - inner.height();
  int extra_width = frame.width() - inner.width();
  if (window->menu_bar) extra_height += window->menu_bar->sizeHint().height();
  return {client_width + extra_width, client_height + extra_height};
}

void move_window(Window* window, int x, int y) {
  window->top->move(x, y);
  window->update_origin();
}

void center_window(Window* window) {
  const Size screen = screen_size();
  const QRect frame = window->top->frameGeometry();
  const Size outer = outer_size_for_client(window, window->client->width(), window->client->height());
  // Centred on the primary screen by outer size and clamped at 0, so a window larger than the
  // screen keeps its top-left corner on screen. For example, a 1920x1080 screen and a 400x300
  // window give (760, 390).
  const int x = std::max(0, (screen.width - outer.width) / 2);
  const int y = std::max(0, (screen.height - outer.height) / 2);
  (void)frame;
  move_window(window, x, y);
}

Point client_origin_on_screen(Window* window) { return {window->origin_x, window->origin_y}; }

// Each row's runs of non-zero mask bytes become one-pixel-high rectangles. For example, the row 0
// 1 1 0 1 gives a run at x=1 of width 2 and a run at x=4 of width 1.
void set_window_mask(Window* window, const PixelMask& mask) {
  std::vector<QRect> runs;
  for (int y = 0; y < mask.height; ++y) {
    const uint8_t* row = mask.inside.data() + static_cast<size_t>(y) * mask.width;
    int x = 0;
    while (x < mask.width) {
      while (x < mask.width && !row[x]) ++x;
      const int start = x;
      while (x < mask.width && row[x]) ++x;
      if (x > start) runs.emplace_back(start, y, x - start, 1);
    }
  }
  QRegion region;
  // An all-zero mask leaves the region empty while has_mask is still set, so window_contains is
  // false everywhere and every mouse event is ignored.
  if (!runs.empty()) region.setRects(runs.data(), static_cast<int>(runs.size()));
  window->mask = region;
  window->has_mask = true;
  // The region is kept in client coordinates and shifted by the client's position within the frame
  // for the frame's mask.
  window->top->setMask(region.translated(window->client->pos()));
}

bool window_contains(Window* window, Point p) {
  // Without a mask, a point is inside when it lies within the client rectangle.
  if (!window->has_mask) return p.x >= 0 && p.y >= 0 && p.x < window->client->width() && p.y < window->client->height();
  return window->mask.contains(QPoint(p.x, p.y));
}

Size screen_size() {
  ensure_application();
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 800x600 is returned.
  if (!screen) return {800, 600};
  return {screen->size().width(), screen->size().height()};
}

// Returns the last position recorded, not a live query of the pointer.
Point cursor_position() { return {g_cursor_x, g_cursor_y}; }

// Only the recorded value changes; the pointer itself is not moved here.
void set_cursor_position(Point p) {
  g_cursor_x = p.x;
  g_cursor_y = p.y;
}

void present(Window* window, const Surface& surface, Rect source, Point at) {
  StopGuard guard;
  bool post = false;
  {
    std::lock_guard lock(window->picture_mutex);
    QImage& picture = window->picture;
    // Clip the source to the surface and the destination to the picture.
    int sx = source.left, sy = source.top, w = source.width(), h = source.height();
    int dx = at.x, dy = at.y;
    // A negative source origin shifts the destination right and shrinks the size, and a negative
    // destination origin does the same on the source side. For example, source left -3, at.x 10
    // and width 20 give sx 0, dx 13 and w 17.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // The width is cut at both the surface's right edge and the picture's.
    w = std::min({w, surface.width() - sx, picture.width() - dx});
    h = std::min({h, surface.height() - sy, picture.height() - dy});
    if (w <= 0 || h <= 0) return;
    // The window repaints the rectangles presented since it last did, once:
    // an event rather than a queued call, so nothing is left owned by this
    // thread, and a window destroyed first drops it with its other events.
    post = window->presented_pending.isEmpty();
    window->presented_pending += QRect(dx, dy, w, h);
    for (int y = 0; y < h; ++y) {
      auto* out = reinterpret_cast<uint32_t*>(picture.scanLine(dy + y)) + dx;
      if (surface.bits_per_pixel() == 32) {
        const auto* in = reinterpret_cast<const uint32_t*>(surface.bits() + (sy + y) * surface.pitch()) + sx;
        // 32-bit surfaces are copied as words with the alpha byte set to 0xFF; other formats go
        // through pixel_rgb one pixel at a time.
        for (int x = 0; x < w; ++x) out[x] = in[x] | 0xFF000000u;
      } else {
        for (int x = 0; x < w; ++x) out[x] = surface.pixel_rgb(sx + x, sy + y) | 0xFF000000u;
      }
    }
  }
  // Posted only after the mutex is released, and only for the first rectangle since the last
  // repaint.
  if (post) QCoreApplication::postEvent(window->client, new QEvent(kPresentedEvent));
}

uint32_t presented_pixel(Window* window, Point p) {
  std::lock_guard lock(window->picture_mutex);
  if (!window->picture.valid(p.x, p.y)) return 0;
  // The alpha byte is dropped, giving 0x00RRGGBB as presented; outside the picture the result is
  // 0.
  return window->picture.pixel(p.x, p.y) & 0xFFFFFF;
}

QWidget* client_widget(Window* window) { return window->client; }
QWidget* top_level_widget(Window* window) { return window->top; }

}  // namespace plat
