// The application's style draws every standard icon as Qt's own style does,
// the menu bar's extension arrows included (those are made when first drawn).
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

#include "platform/gui/application.h"

namespace {

// Paints the icon into a transparent side x side image, so comparing two images compares what
// painting would show, not only the stored pixmaps.
QImage drawn(const QIcon& icon, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  icon.paint(&painter, image.rect());
  return image;
}

TEST(Style, StandardIconsAreTheBaseStylesOwn) {
  plat::ensure_application();
  // The application's style must be a proxy; own is a fresh instance of the proxy's base style,
  // created by name, for the comparison.
  auto* proxy = dynamic_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(proxy, nullptr);
  const std::unique_ptr<QStyle> own(QStyleFactory::create(proxy->baseStyle()->name()));
  ASSERT_NE(own, nullptr);
  for (const QStyle::StandardPixmap which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowUp}) {
    const QIcon icon = QApplication::style()->standardIcon(which);
    const QIcon expected = own->standardIcon(which);
    // Both sizes are checked, since an icon may hold different pictures at different sizes.
    for (const int side : {16, 32}) {
      EXPECT_EQ(icon.actualSize(QSize(side, side)), expected.actualSize(QSize(side, side))) << which;
      EXPECT_EQ(icon.pixmap(side, side).toImage(), expected.pixmap(side, side).toImage()) << which << " " << side;
      EXPECT_EQ(drawn(icon, side), drawn(expected, side)) << which << " " << side;
    }
    // Guards against the two styles agreeing only because both draw nothing.
    EXPECT_FALSE(drawn(icon, 16) == drawn(QIcon(), 16)) << which << " draws nothing";
  }
}

}  // namespace
