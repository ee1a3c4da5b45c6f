#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/files.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"
#include "tool/convert/png_library.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// One sample over white, in the picture's own (sRGB) values as viewers and
// browsers compose them: c·a + 255·(1 − a), rounded to the nearest value.
uint8_t over_white(unsigned sample, unsigned alpha) {
  return static_cast<uint8_t>((sample * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

}  // namespace

// PNG by content, through libpng's simplified interface; any colour type comes
// out as 8-bit R G B. Transparency is composed over white here rather than by
// libpng, which would compose in linear light (50 % red would show as
// (255, 186, 186) where a viewer shows (255, 127, 127)).
std::optional<Picture> load_png_picture(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(kit::open_regular_stream(path));
  if (!file) return std::nullopt;
  // Every PNG file starts with these eight bytes; only a file that does loads libpng.
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char signature[8];
  if (std::fread(signature, 1, 8, file.get()) != 8 || std::memcmp(signature, kSignature, 8) != 0)
    return std::nullopt;
  std::rewind(file.get());
  const PngFunctions* png = png_library();
  if (!png) {
    interaction().show_message(path + ": " + png_library_problem(), msg::kToolCaption, MessageIcon::Exclamation);
    return std::nullopt;
  }

  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png->image_begin_read_from_stdio(&image, file.get())) return std::nullopt;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  if (image.width == 0 || image.height == 0) {
    png->image_free(&image);
    return std::nullopt;
  }
  if (image.width > static_cast<unsigned>(kMaxPictureSide) ||
      image.height > static_cast<unsigned>(kMaxPictureSide)) {
    png->image_free(&image);
    return picture;  // size only: refused by the size check
  }
  // 16-bit samples without colour information are sRGB, as viewers take them
  // (libpng would otherwise take them as linear light).
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png->image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png->image_free(&image);
    return std::nullopt;
  }
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  for (size_t p = 0, n = rgba.size() / 4; p < n; ++p) {
    const unsigned a = rgba[4 * p + 3];
    for (int i = 0; i < 3; ++i) picture.rgb[3 * p + i] = over_white(rgba[4 * p + i], a);
  }
  return picture;
}

}  // namespace dravik
