/*
 * Shows modal OK or OK/Cancel boxes with an icon taken from the flags. A registered responder
 * answers in place of a real box. On the offscreen platform, when no ScopedRealMessageBoxes is
 * alive, the box is only printed to stderr. Otherwise a QMessageBox is opened and a modal loop
 * keeps dispatching the thread's messages until it finishes.
 */
#include "platform/gui/message_box.h"

#include <cstdio>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/responders_impl.h"
#include "platform/gui/window_impl.h"

namespace plat {

namespace {

QMessageBox::Icon icon_of(unsigned flags) {
  // The icon lives in bits 0xF0: MB_OKCANCEL | MB_ICONQUESTION = 0x21 gives 0x20, Question; any
  // other value gives no icon.
  switch (flags & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int g_real_boxes = 0;  // live ScopedRealMessageBoxes (UI thread)

}  // namespace

ScopedRealMessageBoxes::ScopedRealMessageBoxes() { ++g_real_boxes; }
ScopedRealMessageBoxes::~ScopedRealMessageBoxes() { --g_real_boxes; }

int message_box(Window* owner, const std::string& text, const std::string& caption, unsigned flags) {
  ensure_application();
  // The low four bits choose the buttons; any value but MB_OKCANCEL shows OK alone.
  const bool ok_cancel = (flags & 0x0F) == MB_OKCANCEL;
  if (!is_window(owner)) owner = nullptr;

  if (auto responder = responders().message_box) {
    const MessageBoxRequest request{owner, text, caption, flags};
    std::optional<int> answer;
    // The box stays "open" until the responder answers; meanwhile the
    // thread's messages go on being dispatched.
    if (!run_modal_loop([&] { return (answer = responder(request)).has_value(); }, 5)) {
      // The loop returns false only on WM_QUIT, which it has reposted; the box then gives the
      // answer for being closed.
      return ok_cancel ? IDCANCEL : IDOK;
    }
    return *answer;
  }

  // Nobody can see a box without a display: say it and take the default button.
  if (g_real_boxes == 0 && QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    std::fprintf(stderr, "message box [%s]: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
    // The default button set below is OK, so that is the answer here.
    return IDOK;
  }

  QMessageBox box(icon_of(flags), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::NoButton, owner ? owner->top : nullptr);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  QPushButton* cancel = ok_cancel ? box.addButton(QMessageBox::Cancel) : nullptr;
  box.setDefaultButton(ok);
  // Escape presses Cancel when there is one, otherwise OK, matching how a closed box answers.
  box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
  box.setWindowModality(Qt::ApplicationModal);
  bool finished = false;
  QObject::connect(&box, &QMessageBox::finished, [&finished] {
    finished = true;
    this_thread_queue().interrupt();
  });
  box.open();
  if (!run_modal_loop([&finished] { return finished; })) return ok_cancel ? IDCANCEL : IDOK;
  if (cancel && box.clickedButton() == cancel) return IDCANCEL;
  if (box.clickedButton() == ok) return IDOK;
  // A box closed without either button being clicked answers as Escape would.
  return ok_cancel ? IDCANCEL : IDOK;
}

}  // namespace plat
