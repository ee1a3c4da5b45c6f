#include "tool/convert/conversion.h"

#include <array>
#include <cstring>

#include "tool/convert/device_image.h"
#include "tool/convert/pixel_values.h"

namespace dravik {

void convert_pixels(const Picture& picture, const ConversionSettings& settings, uint8_t* out) {
  std::memset(out, 0, kDeviceImageBytes);
  const uint32_t w = static_cast<uint32_t>(picture.width);
  const uint32_t h = static_cast<uint32_t>(picture.height);
  const unsigned bits = settings.grayBits;
  const unsigned mode = settings.scanMode;

  // Every gray value depends only on R + G + B: look it up instead of comparing.
  std::array<uint8_t, kThresholdScale + 1> value_of_sum{};
  if (bits != 8)
    for (int s = 0; s <= kThresholdScale; ++s)
      value_of_sum[s] = gray_value(s, static_cast<int>(bits), settings.thresholds);

  const uint8_t* src = picture.rgb.data();
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x, src += 3) {
      const uint8_t v = bits == 8 ? rgb332_value({src[0], src[1], src[2]})
                                  : value_of_sum[src[0] + src[1] + src[2]];
      if (v == 0) continue;
      const PixelSlot slot = pixel_slot(mode, bits, w, h, x, y);
      out[slot.offset] = static_cast<uint8_t>(out[slot.offset] | (v << slot.shift));
    }
  }
}

void convert_picture() {
  if (!g_input_picture || !g_input_picture->has_pixels()) return;
  const Picture& picture = *g_input_picture;
  if (picture.width > kMaxPictureSide || picture.height > kMaxPictureSide) return;
  g_device_image.width = static_cast<uint16_t>(picture.width);
  g_device_image.height = static_cast<uint16_t>(picture.height);
  convert_pixels(picture, g_settings, g_device_image.data.data());
  g_output_dirty = true;
}

void decode_device_image(PixelTarget& target, int x0, int y0, int width, int height,
                         const uint8_t* data, uint8_t scanMode, uint8_t grayBits) {
  if (grayBits != 1 && grayBits != 2 && grayBits != 4 && grayBits != 8) return;
  if (width <= 0 || height <= 0) return;
  const unsigned mask = (1u << grayBits) - 1;
  // One colour per value, looked up once.
  std::array<Rgb, 256> colors{};
  for (unsigned v = 0; v <= mask; ++v) colors[v] = device_value_color(grayBits, v);

  for (int y = 0; y < height; ++y) {
    const int ty = y0 + y;
    if (ty < 0 || ty >= target.height) continue;
    uint8_t* row = target.pixels + static_cast<size_t>(ty) * target.pitch;
    for (int x = 0; x < width; ++x) {
      const int tx = x0 + x;
      if (tx < 0 || tx >= target.width) continue;
      const PixelSlot slot = pixel_slot(scanMode, grayBits, static_cast<uint32_t>(width),
                                        static_cast<uint32_t>(height), static_cast<uint32_t>(x),
                                        static_cast<uint32_t>(y));
      const Rgb c = colors[(data[slot.offset] >> slot.shift) & mask];
      if (target.format == PixelTarget::Rgb24) {
        uint8_t* p = row + tx * 3;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
      } else {
        const uint32_t word = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        std::memcpy(row + tx * 4, &word, 4);
      }
    }
  }
}

}  // namespace dravik
