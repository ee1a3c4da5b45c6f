#include "platform/base/bmp_reader.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"

namespace dravik {

// Windows bitmaps of every form, through the platform layer's own reader.
std::optional<Picture> load_bmp_picture(const std::string& path) {
  auto bmp = kit::read_bmp_file(path);
  if (!bmp) return std::nullopt;
  Picture picture;
  picture.width = bmp->width;
  picture.height = bmp->height;
  if (bmp->width <= kMaxPictureSide && bmp->height <= kMaxPictureSide) picture.rgb = std::move(bmp->rgb);
  return picture;
}

}  // namespace dravik
