// In-process runs of the real device code: Ctrl+A and the About box, and the
// colour that each event brings.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "devices/keyboard/pc.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "tarvo/src/state.h"
#include "tests/devices/keyboard/pc_support.h"

namespace {

// Whether the device main has loaded its palette (and so started timer 0).
bool PaletteLoaded() {
  TarvoState* t = g_tarvo;
  if (t == nullptr || t->shared.window.load() == nullptr || !t->drawing.work) return false;
  return t->desc.lcd[0].colors[254] ==
             plat::match_color(*t->drawing.work, plat::rgb(148, 148, 148)) &&
         t->desc.lcd[0].colors[1] == plat::match_color(*t->drawing.work, plat::rgb(128, 0, 0));
}

QDialog* OpenAboutBox() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(w);
    if (dialog && dialog->isVisible() && dialog->windowTitle() == QStringLiteral("关于Tarvo_DEMO_PC软件"))
      return dialog;
  }
  return nullptr;
}

void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
  QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

TEST(PcAboutBox, CtrlAOpensItAndItsButtonOrCloseBoxEndsIt) {
  int state = 0, polls = 0, opened = 0, closed_by_button = 0, closed_by_box = 0;
  bool stayed_after_escape = true;
  QStringList labels;
  QString button_text;
  const int code = RunPcInProcess("wait 30000\nexit\n", [&]() -> bool {
    ++polls;
    QDialog* box = OpenAboutBox();
    switch (state) {
      case 0:  // the program is up: Ctrl+A in its window
        if (!PaletteLoaded()) return false;
        PressKey(plat::client_widget(Tarvo_GetWindow()), Qt::Key_A, Qt::ControlModifier,
                 QString(QChar(1)));
        state = 1;
        return false;
      case 1:  // the box is open: Escape does not close it
        if (box == nullptr) return false;
        ++opened;
        for (QLabel* label : box->findChildren<QLabel*>())
          if (!label->text().isEmpty()) labels << label->text();
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) button_text = b->text();
        PressKey(box, Qt::Key_Escape, Qt::NoModifier, QString());
        polls = 0;
        state = 2;
        return false;
      case 2:  // still open some passes later; then its button
        if (box == nullptr) stayed_after_escape = false;
        if (polls < 25 || box == nullptr) return false;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
          if (b->text() == QStringLiteral("确  定")) b->click();
        state = 3;
        return false;
      case 3:  // closed: open it once more
        if (box != nullptr) return false;
        ++closed_by_button;
        PressKey(plat::client_widget(Tarvo_GetWindow()), Qt::Key_A, Qt::ControlModifier,
                 QString(QChar(1)));
        state = 4;
        return false;
      case 4:  // and close it with its close box
        if (box == nullptr) return false;
        ++opened;
        box->close();
        state = 5;
        return false;
      default:
        if (box != nullptr) return false;
        ++closed_by_box;
        Tarvo_Exit();
        return true;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(stayed_after_escape);
  EXPECT_EQ(closed_by_button, 1);
  EXPECT_EQ(closed_by_box, 1);
  EXPECT_TRUE(labels.contains(QStringLiteral("Tarvo_DEMO_PC软件 V1.0"))) << labels.join("|").toStdString();
  EXPECT_EQ(button_text.toStdString(), "确  定");
}

// The colour on the screen after each face-key click, with timer 0 stopped
// as soon as the main has started it, so that only the clicks are events.
TEST(PcColours, FirstEventRepaintsColourZeroAndTheSecondShowsColourOne) {
  bool stopped = false;
  std::string script = "wait 100\nlcd 1 " + TempPath("c0.png") + "\n";
  for (int i = 1; i <= 4; ++i)
    script += "click 25 329\nlcd 1 " + TempPath("c" + std::to_string(i) + ".png") + "\n";
  script += "exit\n";
  // The main sets its colours right after starting the timer, whose first
  // tick is a second away.
  const int code = RunPcInProcess(script, [&] {
    if (!PaletteLoaded()) return false;
    Tarvo_StopTimer0();
    stopped = true;
    return true;
  });
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(stopped);
  const int expected[] = {0, 0, 1, 2, 3};
  for (int i = 0; i <= 4; ++i) {
    const Picture lcd = ReadPng(TempPath("c" + std::to_string(i) + ".png"));
    ASSERT_EQ(lcd.width, 320);
    ASSERT_EQ(lcd.height, 240);
    int wrong = 0;
    for (uint32_t p : lcd.pixels) wrong += p != PaletteRgb(expected[i]);
    EXPECT_EQ(wrong, 0) << "after " << i << " clicks the screen is not colour " << expected[i];
  }
}

}  // namespace
