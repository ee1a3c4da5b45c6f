/*
 * Holds the window's globals and wraps the conversion core around them: opening replaces the input
 * picture, converting fills the shared device image and sets g_output_dirty, and saving hands the
 * device image with g_settings to the writers. Opening has to come before converting, and
 * converting before saving has anything to write.
 */
#include "tool/shell/window_state.h"

#include <algorithm>

#include "tool/convert/bpp_file.h"
#include "tool/convert/c_image_writer.h"
#include "tool/convert/conversion.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {

std::optional<Picture> g_input_picture;
bool g_output_dirty = false;
ConversionSettings g_settings = default_settings();
DeviceImage g_device_image;

bool open_picture(const std::string& path) {
  // Reset first, so a refused file leaves no picture rather than the previous one.
  g_input_picture.reset();
  PictureFile file = read_picture_file(path);
  // The header mark is applied even when the picture itself is refused.
  if (file.reverseBits) g_settings.reverseBits = *file.reverseBits;
  if (!file.picture) return false;
  g_input_picture = std::move(file.picture);
  std::fill(g_device_image.data.begin(), g_device_image.data.end(), 0);
  return true;
}

bool open_picture_command(const std::string& path) {
  // Zeroed before opening, so a failed open leaves a zero-size image even though its data is not
  // cleared then.
  g_device_image.width = 0;
  g_device_image.height = 0;
  if (open_picture(path)) return true;
  interaction().show_message(msg::kUnrecognised, msg::kToolCaption, MessageIcon::Exclamation);
  return false;
}

void convert_picture() {
  if (!g_input_picture || !convertible(*g_input_picture)) return;
  // Into the image the window holds: the slider converts on every move.
  g_device_image.width = static_cast<uint16_t>(g_input_picture->width);
  g_device_image.height = static_cast<uint16_t>(g_input_picture->height);
  convert_pixels(*g_input_picture, g_settings, g_device_image.data.data());
  g_output_dirty = true;
}

SaveResult save_bpp_file(const std::string& path) { return save_bpp_file(path, g_device_image, g_settings); }

SaveResult save_c_file(const std::string& path) { return save_c_file(path, g_device_image, g_settings); }

}  // namespace dravik
