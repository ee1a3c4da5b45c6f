/*
 * Encodes a picture as 8-bit RGB PNG in memory through the loaded png library. An empty string
 * stands for any failure, including a missing library.
 */
#include "tool/convert/png_writer.h"

#include <cstring>

#include "tool/convert/png_library.h"

namespace dravik {

std::string encode_png(const Picture& picture) {
  if (!picture.has_pixels() || picture.width <= 0 || picture.height <= 0) return {};
  const PngFunctions* png = png_library();
  if (!png) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  // With a row stride of 0, picture.rgb is read as packed rows of width × 3 bytes.
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  // The size first: no memory given, the library says how much it needs.
  if (!png->image_write_to_memory(&image, nullptr, &size, 0, picture.rgb.data(), 0, nullptr)) return {};
  std::string out(size, '\0');
  if (!png->image_write_to_memory(&image, out.data(), &size, 0, picture.rgb.data(), 0, nullptr)) return {};
  // The second call sets size to the bytes it wrote, and the string keeps only those.
  out.resize(size);
  return out;
}

}  // namespace dravik
