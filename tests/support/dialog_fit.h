// What of an open dialog's contents a user would not see whole: texts of
// labels and buttons that do not fit their widgets at the widgets' own fonts
// (wrapped only where the label wraps), icons that show nothing, and controls
// that reach past the dialog's edge. Empty when everything shows.
#pragma once
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace kit_test {

inline std::vector<std::string> clipped_contents(QWidget* dialog) {
  std::vector<std::string> clipped;
  for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow() || !w->isVisible()) continue;
    const QRect inside = dialog->rect();
    if (!inside.contains(w->geometry()))
      clipped.push_back(std::string("past the dialog's edge: ") + w->metaObject()->className());
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty()) {
        const QSize picture = label->pixmap().deviceIndependentSize().toSize();
        if (picture.isEmpty() || label->width() < picture.width() || label->height() < picture.height())
          clipped.push_back("an icon shows nothing or part of its picture");
        continue;
      }
      const QRect box = label->contentsRect();
      const int flags = (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) | Qt::AlignLeft | Qt::AlignTop;
      const QRect need = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20), flags, label->text());
      if (need.width() > box.width() || need.height() > box.height())
        clipped.push_back("label: " + label->text().toStdString());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const QRect need = metrics.boundingRect(button->text());
      if (metrics.horizontalAdvance(button->text()) > button->width() || need.height() > button->height())
        clipped.push_back("button: " + button->text().toStdString());
    }
  }
  return clipped;
}

}  // namespace kit_test
