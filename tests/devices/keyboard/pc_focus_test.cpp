// The real program in-process, driven through its widgets: Ctrl+A opens the
// About box whatever has the focus (after the popup menu was closed with
// Escape too), and the box shows all its contents, icon included.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "devices/keyboard/pc.h"
#include "platform/gui/application.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "tarvo/src/run.h"
#include "tarvo/src/state.h"
#include "tests/devices/keyboard/pc_support.h"
#include "tests/support/dialog_fit.h"

using namespace tarvo::detail;

namespace {

QDialog* OpenAboutBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (dialog && dialog->isVisible() && dialog->windowTitle() == QStringLiteral("关于Tarvo_DEMO_PC软件"))
      return dialog;
  }
  return nullptr;
}

bool Started() {
  TarvoState* t = g_tarvo;
  return t != nullptr && t->shared.window.load() != nullptr && t->ui.tick_thread;
}

// Runs the program in this process without a script, calling `poll` on the
// UI thread every few milliseconds (inside modal loops too) until it returns
// true. Returns the exit code.
int RunUnscripted(const std::function<bool()>& poll) {
  plat::ensure_application();
  QTimer timer;
  bool polling = true;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (polling && poll()) polling = false;
  });
  timer.start(2);
  return RunSimulator(TarvoRunOptions{});
}

enum class Focus { Client, Nothing, AfterPopupEscape };

TEST(PcFocus, CtrlAOpensTheAboutBoxWhateverHasTheFocusAndTheBoxShowsEverything) {
  const Focus situations[] = {Focus::Client, Focus::Nothing, Focus::AfterPopupEscape};
  size_t next = 0;
  int state = 0, waited = 0;
  std::vector<std::string> opened_in, clipped;
  // Unscripted, so that the popup menu is the real one.
  const int code = RunUnscripted([&]() -> bool {
    if (!Started()) return false;
    QWidget* top = plat::top_level_widget(Tarvo_GetWindow());
    QWidget* client = plat::client_widget(Tarvo_GetWindow());
    QDialog* box = OpenAboutBox();
    const Focus focus = situations[next];
    switch (state) {
      case 0:  // arrange the focus
        QApplication::setActiveWindow(top);
        if (focus == Focus::Client) client->setFocus(Qt::MouseFocusReason);
        if (focus == Focus::Nothing && QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
        if (focus == Focus::AfterPopupEscape) {
          // Right click on the screen area: the popup menu opens on the release.
          QTest::mouseClick(client, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
          state = 1;
          return false;
        }
        state = 2;
        return false;
      case 1:  // the popup is open: Escape closes it
        if (QWidget* popup = QApplication::activePopupWidget()) {
          QTest::keyClick(popup, Qt::Key_Escape);
          state = 2;
        }
        return false;
      case 2:  // Ctrl+A, as the window system delivers it
        if (QApplication::activePopupWidget()) return false;
        QTest::keyClick(top->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        waited = 0;
        state = 3;
        return false;
      case 3:  // the box opens (or, after a good while, does not)
        if (box == nullptr) {
          if (++waited < 500) return false;
        } else {
          opened_in.push_back(std::to_string(int(focus)));
          if (next == 0)
            for (const std::string& what : kit_test::clipped_contents(box)) clipped.push_back(what);
          for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("确  定")) b->click();
        }
        state = 4;
        return false;
      default:  // closed: the next situation, or the end
        if (box != nullptr) return false;
        state = 0;
        if (++next < std::size(situations)) return false;
        Tarvo_Exit();
        return true;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(opened_in, (std::vector<std::string>{"0", "1", "2"}))
      << "client focused (0), nothing focused (1), after the popup menu (2)";
  for (const std::string& what : clipped) ADD_FAILURE() << what;
}

// Quick clicks on a face key (press and release delivered together, as a tap
// or an X click gives them), with timer 0 stopped so that only the clicks are
// events: each one is a key release that takes the main one colour further.
TEST(PcQuickClicks, EachQuickClickOnAFaceKeyCounts) {
  constexpr int kClicks = 6;
  int state = 0, clicks = 0, counted = 0, steady = 0, waited = 0;
  std::vector<int> steps;  // colour steps each click made, once the screen is steady
  uint8_t last = 0, before = 0;
  const int code = RunUnscripted([&]() -> bool {
    TarvoState* t = g_tarvo;
    if (!Started() ||
        t->desc.lcd[0].colors[1] != plat::match_color(*t->drawing.work, plat::rgb(128, 0, 0)))
      return false;
    QWidget* client = plat::client_widget(Tarvo_GetWindow());
    const uint8_t colour = ScreenBuffer[0];
    switch (state) {
      case 0:  // the main has set its palette (and started timer 0): no ticks from now
        Tarvo_StopTimer0();
        if (t->shared.device_state != 0) return false;  // not yet waiting for its first event
        // The first event only repaints colour 0: a click that is not counted.
        QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(20, 328));
        state = 1;
        return false;
      case 1:  // the screen stays as it is for a while, and the main waits again
        // (a wake while the main runs is no event: a slow main must be back
        // in Tarvo_WaitEvent before the next click can count)
        steady = colour == last && t->shared.device_state == 0 ? steady + 1 : 0;
        last = colour;
        if (steady < 40) return false;
        if (clicks > 0) steps.push_back(uint8_t(colour - before));
        if (clicks == kClicks) {
          Tarvo_Exit();
          return true;
        }
        before = colour;
        // A quick click on Esc: press and release reach the window together.
        QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, QPoint(20, 328));
        ++clicks;
        waited = 0;
        state = 2;
        return false;
      default:  // the click is seen (or, after a good while, is not)
        if (colour != before) ++counted;
        if (colour == before && ++waited < 250) return false;
        steady = 0;
        state = 1;
        return false;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(clicks, kClicks);
  EXPECT_EQ(counted, kClicks) << "quick clicks that the main saw";
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], 1) << "click " << i + 1;
}

}  // namespace
