/*
 * Checks that menus and accelerators reach the window as posted WM_COMMAND messages whose low word
 * is the command id. Greyed or unknown items refuse to be chosen. Accelerators are tried in a
 * hand-written loop before translate_message, so a matched key never becomes a character. Popup
 * menus are answered either by a responder or, for the real menu, closed from a timer tick.
 */
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "platform/gui/menus.h"
#include "platform/gui/responders.h"
#include "platform/gui/timers.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

// Two popups with '&' mnemonics and tab-separated shortcut texts; 40007 is the item the bar test
// greys and restores.
MenuTemplate tool_menu() {
  return {MenuItem::popup("文件(&F)", {MenuItem::command("打开(&Open)\tCtrl+O", 40006), MenuItem::separator(),
                                     MenuItem::command("保存为二进制图象数据文件(*.BPP)", 40007),
                                     MenuItem::command("退出(&X)", 40005)}),
          MenuItem::popup("设置(&S)", {MenuItem::command("设置\tCtrl+S", 40004)})};
}

// Command ids of every recorded WM_COMMAND, in arrival order.
std::vector<int> commands(const Recorder& r) {
  std::vector<int> ids;
  for (auto& c : r.of(WM_COMMAND)) ids.push_back(low_word(c.wparam));
  return ids;
}

TEST(MenuBar, ChosenItemsArriveAsCommandsAndGreyedOnesDoNot) {
  Recorder r;
  set_menu_bar(r.window, tool_menu());
  EXPECT_TRUE(has_menu_bar(r.window));
  EXPECT_EQ(client_size(r.window), (Size{200, 150}));  // the bar does not eat the client area
  // The text comes back as given, tab and shortcut included.
  EXPECT_EQ(menu_item_text(r.window, 40006), "打开(&Open)\tCtrl+O");
  EXPECT_TRUE(enable_menu_item(r.window, 40007, false));
  EXPECT_FALSE(menu_item_enabled(r.window, 40007));
  // A greyed item returns false and posts nothing, so only 40006 and the re-enabled 40007 arrive.
  EXPECT_FALSE(choose_menu_item(r.window, 40007));
  EXPECT_TRUE(choose_menu_item(r.window, 40006));
  EXPECT_TRUE(enable_menu_item(r.window, 40007, true));
  EXPECT_TRUE(choose_menu_item(r.window, 40007));
  EXPECT_FALSE(enable_menu_item(r.window, 12345, true));
  // Choosing only posts, so nothing is recorded until the queue is dispatched.
  dispatch_pending_messages();
  EXPECT_EQ(commands(r), (std::vector<int>{40006, 40007}));
}

struct AccelCase {
  int qt_key;
  Qt::KeyboardModifiers modifiers;
  std::vector<int> expected;  // commands
  int chars;                  // WM_CHAR messages that follow
};

class Accelerators : public ::testing::TestWithParam<AccelCase> {};

// A loop step as the programs run it: the table first, then translation.
TEST_P(Accelerators, AreTranslatedBeforeDispatch) {
  const AccelCase c = GetParam();
  Recorder r;
  set_menu_bar(r.window, tool_menu());
  // Entries are key, modifiers, command; 40002 is in no menu, so the table works without a
  // matching item.
  const AcceleratorTable table{{'O', MOD_CONTROL, 40006}, {'S', MOD_CONTROL, 40004}, {'A', MOD_CONTROL, 40002}};
  // With Ctrl the text is the control character: Key_O gives 'O' - 'A' + 1 = 15. Otherwise it is
  // the lowercase letter.
  QKeyEvent event(QEvent::KeyPress, c.qt_key, c.modifiers,
                  c.modifiers & Qt::ControlModifier ? QString(QChar(c.qt_key - Qt::Key_A + 1))
                                                    : QString(QChar(c.qt_key)).toLower());
  QCoreApplication::sendEvent(client_widget(r.window), &event);
  Message m;
  while (peek_message(m, true)) {
    // A matched key is consumed here; skipping translate_message is what keeps it from producing
    // WM_CHAR.
    if (translate_accelerator(r.window, table, m)) continue;
    translate_message(m);
    dispatch_message(m);
  }
  EXPECT_EQ(commands(r), c.expected);
  // High word 1 marks a command that came from an accelerator.
  for (auto& cmd : r.of(WM_COMMAND)) EXPECT_EQ(high_word(cmd.wparam), 1);
  EXPECT_EQ(static_cast<int>(r.of(WM_CHAR).size()), c.chars);
}

// Ctrl+Shift+O does not match the Ctrl-only entry, so it falls through as one character, like a
// plain O.
INSTANTIATE_TEST_SUITE_P(Table, Accelerators,
                         ::testing::Values(AccelCase{Qt::Key_O, Qt::ControlModifier, {40006}, 0},
                                           AccelCase{Qt::Key_S, Qt::ControlModifier, {40004}, 0},
                                           AccelCase{Qt::Key_A, Qt::ControlModifier, {40002}, 0},
                                           AccelCase{Qt::Key_O, Qt::NoModifier, {}, 1},
                                           AccelCase{Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, {}, 1}));

TEST(PopupMenu, ChosenCommandIsPostedToTheOwner) {
  Recorder r;
  ScopedResponders responders;
  std::vector<MenuItem> shown;
  Point where;
  // The responder stands in for the shown menu and picks 40004.
  responders.popup_menu([&](const std::vector<MenuItem>& items, Point at) {
    shown = items;
    where = at;
    return 40004;
  });
  const std::vector<MenuItem> items{MenuItem::command("&About", 40002), MenuItem::command("窗口最小化(&M)", 40004),
                                    MenuItem::separator(), MenuItem::command("&Exit", 40001)};
  // The chosen id is both returned and posted to the owner.
  EXPECT_EQ(track_popup_menu(r.window, items, {120, 80}), 40004);
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_TRUE(shown[2].is_separator());
  EXPECT_EQ(where, (Point{120, 80}));
  dispatch_pending_messages();
  EXPECT_EQ(commands(r), (std::vector<int>{40004}));
}

TEST(PopupMenu, DismissedRealMenuChoosesNothing) {
  Recorder r;
  show_window(r.window, SW_SHOW);
  // The timer keeps ticking inside the popup's own loop; its handler closes the popup, which
  // chooses nothing and returns 0.
  set_timer(r.window, 1, 20);
  r.on_message = [](Window*, unsigned m, WParam, LParam) -> LResult {
    if (m == WM_TIMER) {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    return 0;
  };
  EXPECT_EQ(track_popup_menu(r.window, {MenuItem::command("&Exit", 40001)}, {10, 10}), 0);
  dispatch_pending_messages();
  EXPECT_TRUE(commands(r).empty());
}

}  // namespace
