/*
 * Checks that modal boxes and loops keep the program's messages flowing. While a box is open,
 * timers tick and posted commands are dispatched to the window. A responder answers it, or keeps
 * it open by returning nullopt. Real boxes are pressed from a QTimer once the window has seen
 * timer ticks, proving the box's own loop ran them. On the offscreen platform an unanswered box
 * prints its text to stderr and returns its default button. A posted quit ends a modal loop and
 * remains queued for get_message.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/gui/message_box.h"
#include "platform/gui/responders.h"
#include "platform/gui/timers.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

TEST(MessageBox, TimersTickAndPostedCommandsRunWhileItIsOpen) {
  Recorder r;
  // Posted before the box opens; it must still reach the window while the box is up.
  post_message(r.window, WM_COMMAND, make_wparam(40009, 0), 0);
  set_timer(r.window, 1, 5);
  ScopedResponders responders;
  MessageBoxRequest seen;
  responders.message_box([&](const MessageBoxRequest& request) -> std::optional<int> {
    seen = request;
    // The responder is asked repeatedly, so the answer waits for three timer ticks.
    if (r.of(WM_TIMER).size() < 3) return std::nullopt;  // keep the box open
    return IDCANCEL;
  });
  const int answer = message_box(r.window, "要覆盖吗？", "Dravik-Pixmolt", MB_OKCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_GE(r.of(WM_TIMER).size(), 3u);
  ASSERT_EQ(r.of(WM_COMMAND).size(), 1u);
  EXPECT_EQ(low_word(r.of(WM_COMMAND)[0].wparam), 40009);
  EXPECT_EQ(seen.owner, r.window);
  EXPECT_EQ(seen.text, "要覆盖吗？");
  EXPECT_EQ(seen.caption, "Dravik-Pixmolt");
  EXPECT_EQ(seen.flags, MB_OKCANCEL | MB_ICONQUESTION);
  kill_timer(r.window, 1);
}

// The real box, answered by pressing its buttons the way a user would.
struct RealBoxCase {
  unsigned flags;
  QMessageBox::StandardButton press;  // NoButton: Escape
  int expected;
  QMessageBox::Icon icon;
};

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, ReturnsWhatWasPressed) {
  const RealBoxCase c = GetParam();
  ScopedRealMessageBoxes pressed_here;
  Recorder r;
  set_timer(r.window, 1, 5);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Two timer ticks first, so the box is known to have run the window's timers while it waited.
    if (!box || r.of(WM_TIMER).size() < 2) return;
    presser.stop();
    icon = box->icon();
    text = box->text();
    // NoButton stands for Escape: a reject, which gives IDCANCEL with a Cancel button and IDOK
    // with MB_OK alone.
    if (c.press == QMessageBox::NoButton) {
      box->reject();
    } else {
      box->button(c.press)->click();
    }
  });
  presser.start(5);
  EXPECT_EQ(message_box(r.window, "窗口初始化失败！", "Tarvo", c.flags), c.expected);
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(text.toStdString(), "窗口初始化失败！");
  EXPECT_GE(r.of(WM_TIMER).size(), 2u);
  kill_timer(r.window, 1);
}

// MB_ICON flags map to Qt icons: exclamation to Warning, question to Question, information to
// Information, stop to Critical, none to NoIcon.
INSTANTIATE_TEST_SUITE_P(
    Table, RealMessageBox,
    ::testing::Values(RealBoxCase{MB_OK | MB_ICONEXCLAMATION, QMessageBox::Ok, IDOK, QMessageBox::Warning},
                      RealBoxCase{MB_OKCANCEL | MB_ICONQUESTION, QMessageBox::Cancel, IDCANCEL,
                                  QMessageBox::Question},
                      RealBoxCase{MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Ok, IDOK,
                                  QMessageBox::Information},
                      RealBoxCase{MB_OKCANCEL | MB_ICONSTOP, QMessageBox::NoButton, IDCANCEL,
                                  QMessageBox::Critical},
                      RealBoxCase{MB_OK, QMessageBox::NoButton, IDOK, QMessageBox::NoIcon}));

// Offscreen nobody can see a box: one that no responder and no test answers
// says its text on stderr and takes its default button instead of waiting.
struct UnansweredCase {
  unsigned flags;
  int expected;
};

void PrintTo(const UnansweredCase& c, std::ostream* out) { *out << "flags " << c.flags; }

class UnansweredOffscreenBox : public ::testing::TestWithParam<UnansweredCase> {};

TEST_P(UnansweredOffscreenBox, SaysItsTextAndTakesTheDefault) {
  const UnansweredCase c = GetParam();
  ensure_application();
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
  // Only a safety net for a box that waits: it fails the test, it times nothing.
  bool closed_by_test = false;
  QTimer safety;
  safety.setSingleShot(true);
  QObject::connect(&safety, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      closed_by_test = true;
      box->reject();
    }
  });
  // Twenty seconds, far beyond any expected run; firing means the box waited.
  safety.start(20000);
  ::testing::internal::CaptureStderr();
  const int answer = message_box(nullptr, "Tarvo不能打开ROM文件！", "Tarvo", c.flags);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(closed_by_test) << "the box waited for an answer";
  EXPECT_EQ(answer, c.expected);
  EXPECT_NE(said.find("Tarvo不能打开ROM文件！"), std::string::npos) << said;
  EXPECT_NE(said.find("Tarvo"), std::string::npos) << said;
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Both cases answer IDOK: the default stays OK even when Cancel is offered.
INSTANTIATE_TEST_SUITE_P(Table, UnansweredOffscreenBox,
                         ::testing::Values(UnansweredCase{MB_OK | MB_ICONSTOP, IDOK},
                                           UnansweredCase{MB_OKCANCEL | MB_ICONQUESTION, IDOK}));

TEST(ModalLoop, QuitEndsItAndStaysQueued) {
  Recorder r;
  // Exit code 3 travels in the quit message's wParam.
  post_quit_message(3);
  EXPECT_FALSE(run_modal_loop([] { return false; }));
  Message m;
  // The quit is still queued after the modal loop ends, so get_message reports it as false with
  // wparam 3.
  EXPECT_FALSE(get_message(m));
  EXPECT_EQ(m.wparam, 3u);
}

}  // namespace
