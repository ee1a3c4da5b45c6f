#include "tool/convert/conversion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "tool/convert/device_image.h"
#include "tool/convert/pixel_values.h"

namespace dravik {

namespace {

// The inner loop, once per kind of value so the choice is not made per pixel.
template <typename ValueOf>
void pack_pixels(const Picture& picture, const LayoutTables& layout, uint8_t* out, ValueOf value_of) {
  const uint8_t* src = picture.rgb.data();
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* row = out + layout.row_offset[y];
    const unsigned row_shift = layout.row_shift[y];
    for (int x = 0; x < picture.width; ++x, src += 3)
      row[layout.column_offset[x]] |= static_cast<uint8_t>(value_of(src) << (layout.column_shift[x] + row_shift));
  }
}

// Row by row (modes 0 and 4): each byte is assembled whole and stored once.
template <typename ValueOf>
void pack_rows(const Picture& picture, unsigned bits, uint8_t* out, ValueOf value_of) {
  const int per_byte = 8 / static_cast<int>(bits);
  const uint8_t* src = picture.rgb.data();
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; x += per_byte) {
      const int n = std::min(per_byte, picture.width - x);
      unsigned byte = 0;
      for (int i = 0; i < n; ++i, src += 3) byte = (byte << bits) | value_of(src);
      *out++ = static_cast<uint8_t>(byte << (bits * static_cast<unsigned>(per_byte - n)));
    }
  }
}

}  // namespace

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

  auto gray = [&](const uint8_t* p) { return value_of_sum[p[0] + p[1] + p[2]]; };
  if (scan_mode_traits(mode).layout == ScanHorizontal) {
    if (bits == 8)
      pack_rows(picture, bits, out, [](const uint8_t* p) { return rgb332_value({p[0], p[1], p[2]}); });
    else
      pack_rows(picture, bits, out, gray);
    return;
  }
  LayoutTables layout;
  make_layout_tables(layout, mode, bits, w, h);
  if (bits == 8)
    pack_pixels(picture, layout, out, [](const uint8_t* p) { return rgb332_value({p[0], p[1], p[2]}); });
  else
    pack_pixels(picture, layout, out, gray);
}

bool convertible(const Picture& picture) {
  return picture.has_pixels() && picture.width <= kMaxPictureSide && picture.height <= kMaxPictureSide;
}

DeviceImage convert(const Picture& picture, const ConversionSettings& settings) {
  DeviceImage image;
  if (!convertible(picture)) return image;
  image.width = static_cast<uint16_t>(picture.width);
  image.height = static_cast<uint16_t>(picture.height);
  convert_pixels(picture, settings, image.data.data());
  return image;
}

void decode_device_image(PixelTarget& target, int x0, int y0, int width, int height,
                         const uint8_t* data, uint8_t scanMode, uint8_t grayBits) {
  if (grayBits != 1 && grayBits != 2 && grayBits != 4 && grayBits != 8) return;
  if (width <= 0 || height <= 0) return;
  const unsigned mask = (1u << grayBits) - 1;
  // One colour per value, looked up once.
  std::array<Rgb, 256> colors{};
  for (unsigned v = 0; v <= mask; ++v) colors[v] = device_value_color(grayBits, v);

  // Device data is never larger than the largest picture.
  if (width > kMaxPictureSide || height > kMaxPictureSide) return;
  const uint32_t w = static_cast<uint32_t>(width);
  const uint32_t h = static_cast<uint32_t>(height);
  LayoutTables layout;
  make_layout_tables(layout, scanMode, grayBits, w, h);
  for (uint32_t y = 0; y < h; ++y) {
    const int ty = y0 + static_cast<int>(y);
    if (ty < 0 || ty >= target.height) continue;
    uint8_t* row = target.pixels + static_cast<size_t>(ty) * target.pitch;
    const uint8_t* src = data + layout.row_offset[y];
    const unsigned row_shift = layout.row_shift[y];
    for (uint32_t x = 0; x < w; ++x) {
      const int tx = x0 + static_cast<int>(x);
      if (tx < 0 || tx >= target.width) continue;
      const Rgb c = colors[(src[layout.column_offset[x]] >> (layout.column_shift[x] + row_shift)) & mask];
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
