// Button latches for programs that poll between message batches, and keys
// that reach a window whatever child has the focus.
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/gui/input.h"
#include "platform/gui/menus.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

// A latch fed with changes ('d' press, 'u' release) between polls ('|'),
// and what each poll reports.
struct LatchCase {
  const char* feed;
  const char* polls;  // one '1' (down) or '0' (up) per '|'
};

TEST(ButtonLatch, EveryPressAndReleaseShowsOnItsOwnPoll) {
  const LatchCase cases[] = {
      {"du|", "1"},              // a click inside one batch: down on the poll
      {"du||", "10"},            // and up on the next: one click
      {"dudu||||", "1010"},      // two clicks in one batch: two clicks
      {"d|||u||", "11100"},      // a held press stays down until its release
      {"||", "00"},              // nothing: up
      {"u|d|dd|u|", "0110"},     // a release when up, a press when down: no change
  };
  for (const LatchCase& c : cases) {
    ButtonLatch latch;
    std::string got;
    for (const char* p = c.feed; *p; ++p) {
      if (*p == 'd') latch.press();
      if (*p == 'u') latch.release();
      if (*p == '|') got += latch.poll() ? '1' : '0';
    }
    EXPECT_EQ(got, c.polls) << c.feed;
  }
}

TEST(ButtonLatch, AFloodKeepsTheDownUpOrder) {
  ButtonLatch latch;
  for (int i = 0; i < 1000; ++i) {
    latch.press();
    latch.release();
  }
  bool previous = false;
  int polls = 0;
  while (latch.pending()) {
    const bool down = latch.poll();
    EXPECT_NE(down, previous) << polls;
    previous = down;
    ++polls;
  }
  EXPECT_FALSE(previous);
  EXPECT_GT(polls, 0);
}

// A real press and release of each button, delivered before the program
// polls: one poll sees the button down, the next up; the window gets a
// WM_NULL in between so that an idle-time poller polls again.
TEST(PollMouseButton, AQuickClickOfRealEventsCountsOnce) {
  const struct {
    Qt::MouseButton qt;
    MouseButton button;
  } buttons[] = {{Qt::LeftButton, MouseButton::Left},
                 {Qt::RightButton, MouseButton::Right},
                 {Qt::MiddleButton, MouseButton::Middle}};
  for (const auto& b : buttons) {
    Recorder r(120, 80);
    show_window(r.window, SW_SHOW);
    QTest::mouseClick(client_widget(r.window), b.qt, Qt::NoModifier, QPoint(30, 20));
    dispatch_pending_messages();
    r.messages.clear();
    EXPECT_TRUE(poll_mouse_button(r.window, b.button));
    dispatch_pending_messages();
    EXPECT_EQ(r.of(WM_NULL).size(), 1u) << "another poll is due";
    EXPECT_FALSE(poll_mouse_button(r.window, b.button));
    EXPECT_FALSE(poll_mouse_button(r.window, b.button));
    dispatch_pending_messages();
    EXPECT_EQ(r.of(WM_NULL).size(), 1u) << "nothing waits any more";
  }
}

TEST(PollMouseButton, PostedClicksCountAndAGoneWindowIsUp) {
  Window* gone = nullptr;
  {
    Recorder r;
    post_message(r.window, WM_RBUTTONDOWN, MK_RBUTTON, 0);
    post_message(r.window, WM_RBUTTONUP, 0, 0);
    dispatch_pending_messages();
    EXPECT_FALSE(poll_mouse_button(r.window, MouseButton::Left));
    EXPECT_TRUE(poll_mouse_button(r.window, MouseButton::Right));
    EXPECT_FALSE(poll_mouse_button(r.window, MouseButton::Right));
    post_message(r.window, WM_RBUTTONDOWN, MK_RBUTTON, 0);
    dispatch_pending_messages();
    gone = r.window;
  }
  EXPECT_FALSE(poll_mouse_button(gone, MouseButton::Right));
}

// Keys typed while the menu bar, nothing or the client has the focus all
// become the window's WM_KEYDOWN messages, once each.
TEST(WindowKeys, ReachTheWindowWhateverChildHasTheFocus) {
  Recorder r;
  set_menu_bar(r.window, {MenuItem::popup("&File", {MenuItem::command("&Open", 100)})});
  show_window(r.window, SW_SHOW);
  QWidget* top = top_level_widget(r.window);
  QApplication::setActiveWindow(top);
  QWidget* bar = top->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const struct {
    const char* focus;
    QWidget* widget;  // null: no child has the focus
  } cases[] = {{"client", client_widget(r.window)}, {"menu bar", bar}, {"none", nullptr}};
  for (const auto& c : cases) {
    if (c.widget) {
      c.widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = QApplication::focusWidget()) {
      focused->clearFocus();
    }
    dispatch_pending_messages();
    r.messages.clear();
    QTest::keyClick(top->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    dispatch_pending_messages();
    int o_keys = 0;
    for (const Recorded& down : r.of(WM_KEYDOWN)) o_keys += down.wparam == WParam('O');
    EXPECT_EQ(o_keys, 1) << c.focus;
  }
}

}  // namespace
