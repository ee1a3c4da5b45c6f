/*
 * Moves TarvoPicture buffers to and from image files through Qt. ReadPicture loads any format Qt
 * can read, converts it to 32-bit RGB, and keeps the low 24 bits of each pixel. EncodePng and
 * WritePicture both go through to_image, which refuses empty or inconsistent pictures and makes
 * every pixel opaque. They then encode PNG either into a memory buffer or through a QSaveFile.
 */
#include "tarvo/src/golden_png.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>

using namespace tarvo::detail;

bool tarvo::detail::ReadPicture(const std::string& path, TarvoPicture& picture) {
  QImage image;
  if (!image.load(QString::fromStdString(path))) return false;
  // After this conversion every scanline is an array of 0xffRRGGBB values, which the loop below
  // masks down to 0x00RRGGBB.
  image = image.convertToFormat(QImage::Format_RGB32);
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < picture.width; ++x)
      picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] = row[x] & 0xFFFFFF;
  }
  return true;
}

namespace {

// The picture as an opaque Qt image; a null image for an empty or
// inconsistent picture.
QImage to_image(const TarvoPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
    return {};
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The alpha byte is forced to 0xFF because Format_RGB32 expects it set.
    for (int x = 0; x < picture.width; ++x) row[x] = 0xFF000000u | picture.at(x, y);
  }
  return image;
}

}  // namespace

bool tarvo::detail::EncodePng(const TarvoPicture& picture, std::vector<uint8_t>& png) {
  const QImage image = to_image(picture);
  if (image.isNull()) return false;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
  png.assign(bytes.begin(), bytes.end());
  return true;
}

bool tarvo::detail::WritePicture(const std::string& path, const TarvoPicture& picture) {
  const QImage image = to_image(picture);
  if (image.isNull()) return false;
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!image.save(&file, "PNG")) {
    // Discarding the temporary file without committing leaves any existing file at `path`
    // untouched.
    file.cancelWriting();
    return false;
  }
  // The rename into place happens here, so a failure at this last step is reported too.
  return file.commit();
}
