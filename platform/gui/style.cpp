#include "platform/gui/style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace plat {

namespace {

// An icon of the base style made when it is first drawn or asked for pixels
// (by the application's style then, should the base be gone by that time).
class DeferredStyleIcon : public QIconEngine {
 public:
  DeferredStyleIcon(QStyle* base, QStyle::StandardPixmap which) : base_(base), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

 private:
  const QIcon& icon() {
    if (!made_) {
      icon_ = (base_ ? base_.data() : QApplication::style())->standardIcon(which_);
      made_ = true;
    }
    return icon_;
  }

  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  bool made_ = false;
  QIcon icon_;
};

class KitStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new DeferredStyleIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

void install_style() {
  if (dynamic_cast<KitStyle*>(QApplication::style())) return;
  QApplication::setStyle(new KitStyle);  // the application owns it
}

}  // namespace plat
