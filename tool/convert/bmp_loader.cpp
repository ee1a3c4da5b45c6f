#include "platform/base/bmp_reader.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"

namespace dravik {

// Windows bitmaps of every form, through the platform layer's own reader. The
// size comes first: a picture too large for the tool is refused by its headers
// alone, whatever size they claim, before any pixel is decoded.
std::optional<Picture> load_bmp_picture(const std::string& path) {
  auto size = kit::read_bmp_file_size(path);
  if (!size) return std::nullopt;
  Picture picture;
  picture.width = size->width;
  picture.height = size->height;
  if (size->width > kMaxPictureSide || size->height > kMaxPictureSide) return picture;

  auto bmp = kit::read_bmp_file(path, uint64_t{kMaxPictureSide} * kMaxPictureSide);
  if (!bmp) return std::nullopt;
  // The file may have changed between the two reads: its new size decides.
  picture.width = bmp->width;
  picture.height = bmp->height;
  if (bmp->width <= kMaxPictureSide && bmp->height <= kMaxPictureSide) picture.rgb = std::move(bmp->rgb);
  return picture;
}

}  // namespace dravik
