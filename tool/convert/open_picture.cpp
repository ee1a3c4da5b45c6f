#include <cctype>
#include <cstdio>

#include "tool/convert/bpp_file.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {
namespace {

// The extension after the last '.' of the path, or nothing.
std::optional<std::string> extension_of(const std::string& path) {
  size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  return path.substr(dot + 1);
}

bool is_bpp_extension(const std::string& ext) {
  if (ext.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i)
    if (std::tolower(static_cast<unsigned char>(ext[i])) != "bpp"[i]) return false;
  return true;
}

}  // namespace

bool open_picture(const std::string& path) {
  g_input_picture.reset();

  // Content first, for every file; then the tool's own two formats by extension.
  std::optional<Picture> picture = load_bmp_picture(path);
  if (!picture) picture = load_jpeg_picture(path);
  if (!picture) picture = load_wbmp_picture(path);
  if (!picture) picture = load_png_picture(path);
  if (picture) {
    g_input_picture = std::move(picture);
  } else {
    auto ext = extension_of(path);
    bool loaded = false;
    if (ext && is_bpp_extension(*ext))
      loaded = load_bpp_file(path);
    else if (ext && (*ext == "c" || *ext == "C"))
      loaded = load_c_picture(path);
    if (!loaded) {
      g_input_picture.reset();
      return false;
    }
  }

  if (g_input_picture->width > kMaxPictureSide || g_input_picture->height > kMaxPictureSide ||
      !g_input_picture->has_pixels()) {
    g_input_picture.reset();
    char text[256];
    std::snprintf(text, sizeof text, msg::kTooLargeFormat, kMaxPictureSide);
    interaction().show_message(text, msg::kSizeCaption, MessageIcon::Information);
    return false;
  }

  g_device_image.data.fill(0);
  return true;
}

bool open_picture_command(const std::string& path) {
  g_device_image.width = 0;
  g_device_image.height = 0;
  if (open_picture(path)) return true;
  interaction().show_message(msg::kUnrecognised, msg::kToolCaption, MessageIcon::Exclamation);
  return false;
}

}  // namespace dravik
