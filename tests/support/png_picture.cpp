/*
 * Loads any image file Qt can read, converts it to 32-bit RGB and copies its pixels row by row
 * with the top byte masked off, so that pictures compare on colour alone. A file Qt cannot read
 * gives the empty 0 x 0 picture.
 */
#include "tests/support/png_picture.h"

#include <QImage>

namespace kit_test {

RgbPicture read_png(const std::string& path) {
  RgbPicture picture;
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return picture;
  image = image.convertToFormat(QImage::Format_RGB32);
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
  return picture;
}

}  // namespace kit_test
