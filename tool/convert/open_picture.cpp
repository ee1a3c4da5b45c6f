/*
 * Runs the open chain: the content loaders in a fixed order, then the binary image or C array
 * reader chosen by extension. Last comes a size check that refuses, with one message, a picture
 * over the side limit or one without pixels.
 */
#include <cctype>
#include <cstdio>

#include "tool/convert/bpp_file.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {
namespace {

// The extension after the last '.' of the path, or nothing.
std::optional<std::string> extension_of(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  // A path ending in '.' gives an empty extension, which matches neither reader.
  return path.substr(dot + 1);
}

bool is_bpp_extension(const std::string& ext) {
  if (ext.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(ext[i])) != "bpp"[i]) return false;
  return true;
}

}  // namespace

void refuse_oversized_picture() {
  char text[256];
  std::snprintf(text, sizeof text, msg::kTooLargeFormat, kMaxPictureSide);
  interaction().show_message(text, msg::kSizeCaption, MessageIcon::Information);
}

PictureFile read_picture_file(const std::string& path, Loaders loaders) {
  PictureFile file;
  // Content first, for every file; then the tool's own two formats by extension.
  file.picture = load_bmp_picture(path);
  if (!file.picture && loaders != Loaders::AllButJpeg) file.picture = load_jpeg_picture(path);
  if (!file.picture) file.picture = load_wbmp_picture(path);
  if (!file.picture) file.picture = load_png_picture(path);
  if (!file.picture) {
    auto ext = extension_of(path);
    std::optional<DeviceDataPicture> data;
    if (ext && is_bpp_extension(*ext))
      data = load_bpp_file(path);
    else if (ext && (*ext == "c" || *ext == "C"))
      data = load_c_picture(path);
    if (!data) return file;
    // The mark is kept before the size check, so it survives a refused picture.
    file.reverseBits = data->reverseBits;
    file.picture = std::move(data->picture);
  }

  // A size-only picture from a loader fails has_pixels and gets the same message as an oversized
  // one.
  if (file.picture->width > kMaxPictureSide || file.picture->height > kMaxPictureSide ||
      !file.picture->has_pixels()) {
    file.picture.reset();
    refuse_oversized_picture();
  }
  return file;
}

}  // namespace dravik
