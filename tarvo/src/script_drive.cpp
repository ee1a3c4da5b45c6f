// Performing script steps on the UI thread: input is posted to the simulator
// window as the platform would deliver it, with the cursor moved to match.
// Before each step the driver lets the device main take the previous one: it
// goes on as soon as the main waits for events (Tarvo_WaitEvent) or has taken
// one since, and waits the bound (--step-wait) only for a main that does
// neither.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/base/files.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/script.h"
#include "tarvo/src/script_golden.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

using Clock = std::chrono::steady_clock;

struct Driver {
  std::vector<TarvoStep> steps;
  size_t next = 0;
  std::optional<TarvoDragPath> drag;  // the drag under way, within steps[next]
  bool settling = false;
  Clock::time_point settle_until;
  unsigned progress_seen = 0;
  bool device_done = false;     // the main has taken the last action
  unsigned refresh_target = 0;  // the refreshes done once a new one has ended
  bool waiting = false;
  Clock::time_point wait_until;
  bool left_held = false;
  plat::Point origin_at_press{};  // the window's, for points while the left button is held
  int popup_choice = 0;
  int step_wait_ms = TARVO_DEFAULT_STEP_WAIT_MS;
  int steps_at_bound = 0;
};

Driver g_driver;

void post(unsigned message, plat::WParam wparam, plat::LParam lparam) {
  plat::post_message(g_tarvo->shared.window, message, wparam, lparam);
}

// Puts the cursor on a face point and returns the point as the window's
// client coordinates there. While the left button is held, face points are
// those of the window as it was at the press: dragging a skinned window moves
// it under the cursor, and the path must not move with it.
plat::LParam point_at(plat::Point p) {
  const plat::Point now = plat::client_origin_on_screen(g_tarvo->shared.window);
  const plat::Point origin = g_driver.left_held ? g_driver.origin_at_press : now;
  const plat::Point screen{origin.x + p.x, origin.y + p.y};
  plat::set_cursor_position(screen);
  return plat::make_lparam(screen.x - now.x, screen.y - now.y);
}

// What the window shows (or a part of it), as PNG bytes: the face as last
// presented, without refreshing anything.
std::optional<std::vector<uint8_t>> capture(const TarvoRect& area) {
  TarvoPicture picture;
  if (!CaptureArea(area, picture)) return std::nullopt;
  std::vector<uint8_t> png;
  if (!EncodePng(picture, png)) return std::nullopt;
  return png;
}

int fail(const TarvoStep& step, const std::string& what) {
  if (step.line > 0)
    std::fprintf(stderr, "script line %d: %s\n", step.line, what.c_str());
  else
    std::fprintf(stderr, "gremlins: %s\n", what.c_str());
  return -1;
}

// The picture is written whole under a temporary name and put in place, so a
// failed write (a full disk) leaves the old file as it was.
int save_capture(const TarvoStep& step, const TarvoRect& area) {
  const std::optional<std::vector<uint8_t>> png = capture(area);
  if (!png) return fail(step, "cannot write " + step.text + ": the picture could not be made");
  errno = 0;
  if (!kit::write_file_atomic(step.text, png->data(), png->size()))
    return fail(step, "cannot write " + step.text + ": " +
                          (errno != 0 ? std::strerror(errno) : "unknown error"));
  return 0;
}

void press(plat::Point p) {
  g_driver.origin_at_press = plat::client_origin_on_screen(g_tarvo->shared.window);
  const plat::LParam at = point_at(p);
  g_driver.left_held = true;
  post(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, at);
}

void move(plat::Point p) {
  post(plat::WM_MOUSEMOVE, g_driver.left_held ? plat::MK_LBUTTON : 0, point_at(p));
}

void release(plat::Point p) {
  const plat::LParam at = point_at(p);
  g_driver.left_held = false;
  post(plat::WM_LBUTTONUP, 0, at);
}

// One action of a drag: the press, a move along the path, or the release.
// True when the drag is done.
bool drag_action(const TarvoStep& step) {
  if (!g_driver.drag) {
    g_driver.drag.emplace(step.path);
    press(step.path.front());
    return false;
  }
  plat::Point p;
  if (g_driver.drag->next(p)) {
    move(p);
    return false;
  }
  g_driver.drag.reset();
  release(step.path.back());
  return true;
}

// Performs one action of a step; `done` says whether the step is finished.
int perform(const TarvoStep& step, bool& done) {
  TarvoState* t = g_tarvo;
  done = true;
  switch (step.kind) {
    case TarvoStepKind::Move:
      move(step.point);
      break;
    case TarvoStepKind::Down:
      press(step.point);
      break;
    case TarvoStepKind::Up:
      release(step.point);
      break;
    case TarvoStepKind::Drag:
      done = drag_action(step);
      break;
    case TarvoStepKind::RightDown:
      post(plat::WM_RBUTTONDOWN, plat::MK_RBUTTON, point_at(step.point));
      break;
    case TarvoStepKind::RightUp: {
      const plat::LParam at = point_at(step.point);
      g_driver.popup_choice = step.number;
      post(plat::WM_RBUTTONUP, 0, at);
      break;
    }
    case TarvoStepKind::Key:
      post(plat::WM_KEYDOWN, plat::WParam(step.number), 0);
      for (char c : step.text) post(plat::WM_CHAR, plat::WParam(uint8_t(c)), 0);
      post(plat::WM_KEYUP, plat::WParam(step.number), 0);
      break;
    case TarvoStepKind::Chars:
      for (char c : step.text) post(plat::WM_CHAR, plat::WParam(uint8_t(c)), 0);
      break;
    case TarvoStepKind::Menu:
      post(plat::WM_COMMAND, plat::make_wparam(step.number, 0), 0);
      break;
    case TarvoStepKind::Wait:
      g_driver.waiting = true;
      g_driver.wait_until = Clock::now() + std::chrono::milliseconds(step.number);
      break;
    case TarvoStepKind::Shot:
      return save_capture(step, t->desc.face_rect);
    case TarvoStepKind::Lcd: {
      const TarvoLcd& lcd = t->desc.lcd[step.number - 1];
      if (lcd.width == 0) return fail(step, "the device has no LCD " + std::to_string(step.number));
      return save_capture(step, lcd.dest);
    }
    case TarvoStepKind::Reset:
      Tarvo_Reset();
      break;
    case TarvoStepKind::Exit:
      return 1;
    case TarvoStepKind::ExpectShot:
    case TarvoStepKind::ExpectLcd:
    case TarvoStepKind::WaitLcd:
    case TarvoStepKind::Mask:
    case TarvoStepKind::MaskClear:
      return GoldenStep(step);
  }
  return 0;
}

// Whether the next step may go on. The device main must have taken what the
// last action gave it: it waits for events, or has waited or taken one since
// the first idle pass after the action (by then every message of the action
// has been dispatched). A capture then also waits for the screen the program
// asked for: at speed 0 the refresh it requested, at a speed a refresh that
// began after the main took the action (one under way may have missed it).
bool may_go_on(const TarvoStep& step) {
  TarvoState* t = g_tarvo;
  if (!g_driver.settling) {
    g_driver.settling = true;
    g_driver.device_done = false;
    g_driver.progress_seen = t->shared.device_progress;
    g_driver.settle_until = Clock::now() + std::chrono::milliseconds(g_driver.step_wait_ms);
  }
  if (!g_driver.device_done) {
    if (t->shared.device_state == 1 && t->shared.device_progress == g_driver.progress_seen)
      return false;
    g_driver.device_done = true;
    g_driver.refresh_target = t->shared.refresh_starts + 1;
  }
  const bool capture = step.kind == TarvoStepKind::Shot || step.kind == TarvoStepKind::Lcd ||
                       step.kind == TarvoStepKind::ExpectShot || step.kind == TarvoStepKind::ExpectLcd;
  if (!capture) return true;
  if (t->shared.period == 0) return t->shared.tick_state != 1;
  return int(t->shared.refreshes - g_driver.refresh_target) >= 0;
}

}  // namespace

// The face (or a part of it) as last presented, without refreshing anything.
// Pixels outside the face, or before the first presentation, are black.
bool tarvo::detail::CaptureArea(const TarvoRect& area, TarvoPicture& picture) {
  TarvoState* t = g_tarvo;
  if (!LockSurfaces()) return false;
  const plat::Surface& face = *t->drawing.face;
  const int pitch = face.pitch(), bytes_per_pixel = face.bits_per_pixel() / 8;
  const bool shown = t->drawing.presented.size() == size_t(pitch) * face.height();
  picture.width = std::max(area.width(), 1);
  picture.height = std::max(area.height(), 1);
  picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0);
  for (int y = 0; shown && y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const int fx = area.left + x, fy = area.top + y;
      if (fx < 0 || fy < 0 || fx >= face.width() || fy >= face.height()) continue;
      uint32_t native = 0;
      std::memcpy(&native,
                  t->drawing.presented.data() + size_t(fy) * pitch + size_t(fx) * bytes_per_pixel,
                  size_t(bytes_per_pixel));
      picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
          plat::rgb_of(face, native) & 0xFFFFFF;
    }
  UnlockSurfaces();
  return true;
}

void tarvo::detail::BeginDriving(std::vector<TarvoStep> steps, int step_wait_ms) {
  g_driver = Driver{};
  g_driver.steps = std::move(steps);
  g_driver.step_wait_ms = step_wait_ms;
}

int tarvo::detail::StepsThatWaitedTheBound() { return g_driver.steps_at_bound; }

int tarvo::detail::TakePopupChoice() {
  const int choice = g_driver.popup_choice;
  g_driver.popup_choice = 0;
  return choice;
}

int tarvo::detail::DriveStep() {
  if (g_driver.waiting) {
    const auto left = g_driver.wait_until - Clock::now();
    if (left > Clock::duration::zero()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
      plat::wait_message_for(int(std::min<long long>(std::max<long long>(ms, 1), 10)));
      return 0;
    }
    g_driver.waiting = false;
  }
  if (const int golden = GoldenWaiting(); golden != 0) return golden < 0 ? -1 : 0;
  if (g_driver.next >= g_driver.steps.size()) return 1;
  if (!may_go_on(g_driver.steps[g_driver.next])) {
    if (Clock::now() < g_driver.settle_until) {
      plat::wait_message_for(2);
      return 0;
    }
    ++g_driver.steps_at_bound;
  }
  g_driver.settling = false;
  bool done = true;
  const int result = perform(g_driver.steps[g_driver.next], done);
  if (done) ++g_driver.next;
  return result;
}
