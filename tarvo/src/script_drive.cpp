// Performing script steps on the UI thread: input is posted to the simulator
// window as the platform would deliver it, with the cursor moved to match.
// Before each step the driver lets the device main finish what it is doing
// (it waits in Tarvo_WaitEvent), for at most half a second.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/script.h"
#include "tarvo/src/script_golden.h"
#include "tarvo/src/state.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettleMs = 500;

struct Driver {
  std::vector<TarvoStep> steps;
  size_t next = 0;
  bool settling = false;
  Clock::time_point settle_until;
  bool waiting = false;
  Clock::time_point wait_until;
  bool left_held = false;
  int popup_choice = 0;
};

Driver g_driver;

void post(unsigned message, plat::WParam wparam, plat::LParam lparam) {
  plat::post_message(g_tarvo->window, message, wparam, lparam);
}

void point_at(plat::Point p) {
  const plat::Point origin = plat::client_origin_on_screen(g_tarvo->window);
  plat::set_cursor_position({origin.x + p.x, origin.y + p.y});
}

// The face (or a part of it) as a PNG file.
bool capture(const TarvoRect& area, const std::string& path) {
  TarvoPicture picture;
  return Tarvo_CaptureArea(area, picture) && Tarvo_WritePicture(path, picture);
}

int fail(const TarvoStep& step, const std::string& what) {
  if (step.line > 0)
    std::fprintf(stderr, "script line %d: %s\n", step.line, what.c_str());
  else
    std::fprintf(stderr, "gremlins: %s\n", what.c_str());
  return -1;
}

int perform(const TarvoStep& step) {
  TarvoState* t = g_tarvo;
  const plat::LParam at = plat::make_lparam(step.point.x, step.point.y);
  switch (step.kind) {
    case TarvoStepKind::Move:
      point_at(step.point);
      post(plat::WM_MOUSEMOVE, g_driver.left_held ? plat::MK_LBUTTON : 0, at);
      break;
    case TarvoStepKind::Down:
      point_at(step.point);
      g_driver.left_held = true;
      post(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, at);
      break;
    case TarvoStepKind::Up:
      point_at(step.point);
      g_driver.left_held = false;
      post(plat::WM_LBUTTONUP, 0, at);
      break;
    case TarvoStepKind::RightDown:
      point_at(step.point);
      post(plat::WM_RBUTTONDOWN, plat::MK_RBUTTON, at);
      break;
    case TarvoStepKind::RightUp:
      point_at(step.point);
      g_driver.popup_choice = step.number;
      post(plat::WM_RBUTTONUP, 0, at);
      break;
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
      if (!capture(t->face_rect, step.text)) return fail(step, "cannot write " + step.text);
      break;
    case TarvoStepKind::Lcd: {
      const TarvoLcd& lcd = t->lcd[step.number - 1];
      if (lcd.width == 0) return fail(step, "the device has no LCD " + std::to_string(step.number));
      if (!capture(lcd.dest, step.text)) return fail(step, "cannot write " + step.text);
      break;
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
      return Tarvo_GoldenStep(step);
  }
  return 0;
}

}  // namespace

// The face (or a part of it) as the next refresh shows it.
bool Tarvo_CaptureArea(const TarvoRect& area, TarvoPicture& picture) {
  TarvoState* t = g_tarvo;
  t->dirty = 1;
  Tarvo_Refresh();
  if (!Tarvo_LockSurfaces()) return false;
  picture.width = std::max(area.width(), 1);
  picture.height = std::max(area.height(), 1);
  picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
          t->face->pixel_rgb(area.left + x, area.top + y) & 0xFFFFFF;
  Tarvo_UnlockSurfaces();
  return true;
}

void Tarvo_BeginDriving(std::vector<TarvoStep> steps) {
  g_driver = Driver{};
  g_driver.steps = std::move(steps);
}

int Tarvo_TakePopupChoice() {
  const int choice = g_driver.popup_choice;
  g_driver.popup_choice = 0;
  return choice;
}

int Tarvo_DriveStep() {
  TarvoState* t = g_tarvo;
  if (g_driver.waiting) {
    const auto left = g_driver.wait_until - Clock::now();
    if (left > Clock::duration::zero()) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
      plat::wait_message_for(int(std::min<long long>(std::max<long long>(ms, 1), 10)));
      return 0;
    }
    g_driver.waiting = false;
  }
  if (const int golden = Tarvo_GoldenWaiting(); golden != 0) return golden < 0 ? -1 : 0;
  if (g_driver.next >= g_driver.steps.size()) return 1;
  // Let the device main take the last event before the next one comes.
  if (!g_driver.settling) {
    g_driver.settling = true;
    g_driver.settle_until = Clock::now() + std::chrono::milliseconds(kSettleMs);
  }
  if (t->device_state == 1 && Clock::now() < g_driver.settle_until) {
    plat::wait_message_for(2);
    return 0;
  }
  g_driver.settling = false;
  return perform(g_driver.steps[g_driver.next++]);
}
