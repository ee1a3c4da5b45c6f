#include <png.h>

#include <cstring>

#include "platform/base/files.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"

namespace dravik {

// PNG by content, through libpng's simplified interface; any colour type comes
// out as 8-bit R G B (alpha composed over white, as a viewer would show it).
std::optional<Picture> load_png_picture(const std::string& path) {
  auto head = kit::read_file_head(path, 8);
  if (!head || head->size() < 8 || png_sig_cmp(head->data(), 0, 8) != 0) return std::nullopt;

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  if (image.width == 0 || image.height == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  if (image.width > static_cast<unsigned>(kMaxPictureSide) ||
      image.height > static_cast<unsigned>(kMaxPictureSide)) {
    png_image_free(&image);
    return picture;  // size only: refused by the size check
  }
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  png_color white{255, 255, 255};
  if (!png_image_finish_read(&image, &white, picture.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

}  // namespace dravik
