// The main window driven through its real widgets: accelerators whatever
// child has the focus, and tool-button clicks whose press and release arrive
// together.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/gui/menus.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/window.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/shell/main_window.h"
#include "tool/shell/settings_dialog.h"
#include "tool/shell/shell_ids.h"

namespace dravik::test {
namespace {

using FocusAndClicks = ShellTest;

int help_requests(const std::vector<plat::ShellRequest>& requests) {
  int n = 0;
  for (const auto& r : requests) n += r.action == plat::ShellAction::Help;
  return n;
}

// Opens the first menu of the bar with a mouse click and closes it with
// Escape: the bar keeps the keyboard focus, as it does for a user.
void open_and_escape_a_menu(QWidget* top) {
  auto* bar = top->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(bar->actions().isEmpty());
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(bar->actions().first()).center());
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the menu did not open";
  QTest::keyClick(popup, Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A window that, on WM_USER, closes the settings dialog if it is open.
bool g_settings_seen = false;
plat::LResult closer_proc(plat::Window* w, unsigned message, plat::WParam wp, plat::LParam lp) {
  if (message == plat::WM_USER) {
    if (plat::Window* dialog = open_settings_dialog()) {
      g_settings_seen = true;
      plat::post_message(dialog, plat::WM_CLOSE, 0, 0);
    }
    return 0;
  }
  return plat::default_window_proc(w, message, wp, lp);
}

TEST_F(FocusAndClicks, CtrlOAndCtrlSWorkWhateverChildHasTheFocus) {
  QWidget* top = plat::top_level_widget(main_window());
  QWidget* client = plat::client_widget(main_window());
  QApplication::setActiveWindow(top);
  plat::WindowOptions options;
  options.title = "closer";
  options.client_width = options.client_height = 10;
  options.proc = closer_proc;
  plat::Window* closer = plat::create_window(options);

  const struct {
    const char* situation;
    std::function<void()> arrange;
  } cases[] = {
      {"picture area focused", [&] { client->setFocus(Qt::MouseFocusReason); }},
      {"menu closed with Escape", [&] { open_and_escape_a_menu(top); }},
      {"no child focused",
       [&] {
         if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
       }},
  };
  for (const auto& c : cases) {
    c.arrange();
    pump();
    file_requests_.clear();
    QTest::keyClick(top->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    pump();
    ASSERT_EQ(file_requests_.size(), 1u) << "Ctrl+O, " << c.situation;
    EXPECT_EQ(file_requests_[0].title, "DRAVIK打开数据文件");

    g_settings_seen = false;
    QTest::keyClick(top->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    plat::post_message(closer, plat::WM_USER, 0, 0);
    pump();
    EXPECT_TRUE(g_settings_seen) << "Ctrl+S, " << c.situation;
    EXPECT_EQ(open_settings_dialog(), nullptr);
  }
  plat::destroy_window(closer);
}

// Button 5 (help) lies in 162..200 x 4..39. Real clicks whose press and
// release are both queued before the loop polls its buttons: each one counts.
TEST_F(FocusAndClicks, QuickClicksOnAToolButtonEachIssueTheCommandOnce) {
  QWidget* client = plat::client_widget(main_window());
  for (int clicks : {1, 2, 3}) {
    shell_requests_.clear();
    for (int i = 0; i < clicks; ++i)
      QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(180, 20));
    pump();
    EXPECT_EQ(help_requests(shell_requests_), clicks) << clicks << " quick clicks";
  }
  // A quick click off every button issues nothing.
  shell_requests_.clear();
  QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  pump();
  EXPECT_EQ(help_requests(shell_requests_), 0);
}

}  // namespace
}  // namespace dravik::test
