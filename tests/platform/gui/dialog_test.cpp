/*
 * Drives plat's dialog emulation on Qt: dialog_box shows a template modally and calls the given
 * procedure with message, WParam and LParam. recording_proc logs every message, fills the lists on
 * WM_INITDIALOG and posts WM_USER, so each test's callback runs inside the running modal loop. The
 * callbacks act through Qt key and mouse events or plat calls, then end the dialog with end_dialog
 * or a close. Afterwards the test checks the result and the Log. Further tests cover texts and
 * added buttons, dialog units against the font, and timers of the owner window during the dialog.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/gui/dialogs.h"
#include "platform/gui/timers.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

constexpr int kOk = 1, kScan = 1003, kDepth = 1005, kHeader = 1008, kLink = 1010, kPlain = 1020;

DialogTemplate settings_like() {
  DialogTemplate t;
  t.caption = "图象转换设置";
  t.x = 10;
  t.y = 10;
  t.width = 182;
  t.height = 140;
  t.font_family = "SimSun";
  t.font_points = 9;
  // Controls with id -1 are never addressed by the tests; the others use the ids above.
  t.controls = {
      {ControlKind::DefaultPushButton, kOk, "确  认", 72, 119, 40, 15},
      {ControlKind::GroupBox, -1, "请选择:", 8, 5, 166, 110},
      {ControlKind::DropDownList, kScan, "", 65, 28, 89, 79},
      {ControlKind::DropDownList, kDepth, "", 65, 52, 89, 79},
      {ControlKind::StaticText, -1, "扫描模式:", 23, 31, 37, 8},
      {ControlKind::CheckBox, kHeader, "头", 23, 77, 144, 10},
      {ControlKind::OwnerDrawnButton, kLink, "http://example.org/", 100, 95, 70, 14},
      {ControlKind::PushButton, kPlain, "plain", 10, 119, 40, 15},
  };
  return t;
}

struct Log {
  std::vector<std::pair<unsigned, WParam>> messages;
  std::vector<unsigned> draw_states;
  LParam init_param = 0;
  // Counts WM_COMMAND messages whose wParam low word is the control id and high word the
  // notification code.
  int commands(int id, int notification) const {
    int n = 0;
    for (auto& [m, wp] : messages) {
      if (m == WM_COMMAND && low_word(wp) == id && high_word(wp) == notification) ++n;
    }
    return n;
  }
};

// A procedure that records, fills the lists on INITDIALOG and ends on OK.
DialogProc recording_proc(Log& log, std::function<void(Window*)> on_shown) {
  // log is captured by reference, so the Log must outlive dialog_box; on_shown is copied into the
  // procedure.
  return [&log, on_shown](Window* d, unsigned m, WParam wp, LParam lp) -> bool {
    log.messages.push_back({m, wp});
    switch (m) {
      case WM_INITDIALOG:
        log.init_param = lp;
        for (const char* s : {"水平扫描", "垂直扫描", "Nucleus bmp format"}) list_add(d, kScan, s);
        for (const char* s : {"2灰", "4灰"}) list_add(d, kDepth, s);
        // list_select sends no CBN_SELCHANGE, or the count of one checked in
        // CloseBoxSendsCloseAndControlsAnswer would be two.
        list_select(d, kScan, 0);
        list_select(d, kDepth, 1);
        check_item(d, kHeader, true);
        // Posting rather than calling lets INITDIALOG return first, so on_shown runs with the
        // dialog already shown.
        post_message(d, WM_USER, 0, 0);  // runs once the dialog loop turns
        return true;
      case WM_USER:
        on_shown(d);
        return true;
      case WM_DRAWITEM: {
        // For WM_DRAWITEM, lp carries a pointer to the DrawItemInfo with the painter, item state
        // and text.
        auto* info = reinterpret_cast<DrawItemInfo*>(lp);
        log.draw_states.push_back(info->item_state);
        info->painter->drawText(0, 12, QString::fromStdString(info->text));
        return true;
      }
      case WM_COMMAND:
        // Only OK ends the dialog, with 77; IDCANCEL from Escape is just logged, so Escape leaves
        // the dialog open.
        if (low_word(wp) == kOk) end_dialog(d, 77);
        return true;
      case WM_CLOSE:
        end_dialog(d, 0);
        return true;
      default:
        // Returning false hands the message back to the dialog's default handling.
        return false;
    }
  };
}

void key(Window* dialog, int qt_key) {
  QKeyEvent press(QEvent::KeyPress, qt_key, Qt::NoModifier);
  // Keys go to the focused widget, or to the dialog's top-level widget when nothing has focus.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : top_level_widget(dialog);
  QCoreApplication::sendEvent(target, &press);
}

TEST(Dialog, EnterPressesTheDefaultButtonAndEndsWithItsResult) {
  Log log;
  const intptr_t result = dialog_box(settings_like(), nullptr, recording_proc(log, [](Window* d) {
                                       key(d, Qt::Key_Escape);  // only a command
                                       key(d, Qt::Key_Return);
                                     }),
                                     1234);
  EXPECT_EQ(result, 77);
  // The fourth argument of dialog_box arrives as WM_INITDIALOG's lParam.
  EXPECT_EQ(log.init_param, 1234);
  EXPECT_EQ(log.messages.front().first, WM_INITDIALOG);
  // Escape yields IDCANCEL with notification 0, and Return clicks the default button, kOk, which
  // ends with 77.
  EXPECT_EQ(log.commands(IDCANCEL, 0), 1);
  EXPECT_EQ(log.commands(kOk, BN_CLICKED), 1);
}

TEST(Dialog, CloseBoxSendsCloseAndControlsAnswer) {
  Log log;
  bool checked_before = false, checked_after = true, enabled = true;
  int scan = -1, depth = -1, count = 0;
  std::string depth_text;
  const intptr_t result = dialog_box(settings_like(), nullptr, recording_proc(log, [&](Window* d) {
    checked_before = item_checked(d, kHeader);
    click_item(d, kHeader);  // toggles and notifies
    checked_after = item_checked(d, kHeader);
    // list_pick acts as a user choice and sends CBN_SELCHANGE, the one counted below.
    list_pick(d, kScan, 2);
    scan = list_selection(d, kScan);
    depth = list_selection(d, kDepth);
    // A drop-down's item text is its selected entry: index 1, "4灰".
    depth_text = item_text(d, kDepth);
    count = list_count(d, kScan);
    enable_item(d, kHeader, false);
    enabled = item_enabled(d, kHeader);
    click_item(d, kHeader);  // disabled: nothing
    // Closing the window sends WM_CLOSE to the procedure, which ends the dialog with 0.
    top_level_widget(d)->close();
  }));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(checked_before);
  EXPECT_FALSE(checked_after);
  EXPECT_FALSE(enabled);
  // Only one click is counted, because the second click came after the box was disabled.
  EXPECT_EQ(log.commands(kHeader, BN_CLICKED), 1);
  EXPECT_EQ(log.commands(kScan, CBN_SELCHANGE), 1);
  EXPECT_EQ(scan, 2);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(depth_text, "4灰");
  EXPECT_EQ(count, 3);
  int closes = 0;
  for (auto& [m, wp] : log.messages) closes += m == WM_CLOSE;
  EXPECT_EQ(closes, 1);
}

TEST(Dialog, OwnerDrawnButtonIsDrawnPressedWhileTheMouseHoldsIt) {
  Log log;
  unsigned before = 99, held = 99, after = 99;
  dialog_box(settings_like(), nullptr, recording_proc(log, [&](Window* d) {
    QWidget* link = nullptr;
    for (QWidget* w : top_level_widget(d)->findChildren<QWidget*>()) {
      // The owner-drawn button is found by matching widget geometry to item_rect.
      const Rect r = item_rect(d, kLink);
      if (w->geometry() == QRect(r.left, r.top, r.width(), r.height())) link = w;
    }
    ASSERT_NE(link, nullptr);
    // repaint draws at once, so draw_states.back() holds the state of this draw.
    link->repaint();
    before = log.draw_states.back();
    const QPoint middle(link->width() / 2, link->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, middle, link->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(link, &press);
    link->repaint();
    held = log.draw_states.back();
    QMouseEvent release(QEvent::MouseButtonRelease, middle, link->mapToGlobal(middle), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(link, &release);
    link->repaint();
    after = log.draw_states.back();
    end_dialog(d, 1);
  }));
  EXPECT_EQ(before & ODS_SELECTED, 0u);
  EXPECT_EQ(held & ODS_SELECTED, ODS_SELECTED);
  EXPECT_EQ(after & ODS_SELECTED, 0u);
  // A press and release inside the button give exactly one BN_CLICKED.
  EXPECT_EQ(log.commands(kLink, BN_CLICKED), 1);
}

TEST(Dialog, TextsSizesAndAddedButtons) {
  Log log;
  Rect moved, added;
  std::string text;
  dialog_box(settings_like(), nullptr, recording_proc(log, [&](Window* d) {
    set_item_text(d, kLink, "http://example.org/longer/address");
    text = item_text(d, kLink);
    const Size extent = text_extent(text);
    // Rect::of takes left, top, width and height, as the checks on moved and added show.
    move_item(d, kLink, Rect::of(5, 6, extent.width, extent.height + 1));
    moved = item_rect(d, kLink);
    EXPECT_FALSE(has_item(d, 2000));
    add_owner_drawn_button(d, 2000, "new", Rect::of(1, 2, 30, 10));
    EXPECT_TRUE(has_item(d, 2000));
    added = item_rect(d, 2000);
    end_dialog(d, 1);
  }));
  EXPECT_EQ(text, "http://example.org/longer/address");
  EXPECT_EQ(moved.left, 5);
  EXPECT_EQ(moved.height(), text_extent(text).height + 1);
  EXPECT_GT(text_extent("a longer text").width, text_extent("short").width);
  EXPECT_EQ(added, Rect::of(1, 2, 30, 10));
}

TEST(Dialog, UnitsScaleWithTheFont) {
  DialogTemplate t = settings_like();
  const Size base = dialog_base_units(t.font_family, t.font_points);
  EXPECT_GT(base.width, 0);
  EXPECT_GT(base.height, 0);
  // 4 horizontal units make one base width and 8 vertical units one base height, so 40 gives 10
  // widths and 16 gives 2 heights.
  const Rect r = dialog_units_to_pixels(t, 4, 8, 40, 16);
  EXPECT_EQ(r.left, base.width);
  EXPECT_EQ(r.top, base.height);
  EXPECT_EQ(r.width(), base.width * 10);
  EXPECT_EQ(r.height(), base.height * 2);
}

TEST(Dialog, OwnerKeepsGettingTimerMessages) {
  Recorder owner;
  set_timer(owner.window, 5, 5);
  Log log;
  dialog_box(settings_like(), owner.window, [&](Window* d, unsigned m, WParam, LParam) -> bool {
    // The dialog's own timer wakes the procedure, which keeps checking until the owner has logged
    // three WM_TIMERs. This shows the owner's messages still flow during the modal loop.
    if (m == WM_INITDIALOG) set_timer(d, 1, 5);
    if (m == WM_TIMER && owner.of(WM_TIMER).size() >= 3) end_dialog(d, 1);
    return true;
  });
  EXPECT_GE(owner.of(WM_TIMER).size(), 3u);
  // Stops the owner's timer before the Recorder goes out of scope.
  kill_timer(owner.window, 5);
}

}  // namespace
