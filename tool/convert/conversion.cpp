/*
 * Packs RGB pictures into device image bytes and draws device bytes back as colours. RowPacker is
 * the shared core: its constructor builds a gray value for every R + G + B sum (skipped at 8 bits,
 * where each pixel becomes its RGB332 byte) and, for every layout but horizontal, the layout
 * tables. pack_row then packs one row with one of three packers chosen by layout. convert and
 * convert_pixels both feed rows top to bottom through pack_picture; the banded and table packers
 * OR bits in, so the output must start at zero. decode_device_image reads the same tables the
 * other way to draw data onto a 24- or 32-bit target.
 */
#include "tool/convert/conversion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "tool/convert/device_image.h"
#include "tool/convert/pixel_values.h"

namespace dravik {

namespace {

// Row by row (modes 0 and 4): each byte is assembled whole and stored once.
template <typename ValueOf>
void pack_row_bytes(const uint8_t* src, int width, unsigned bits, uint8_t* out, ValueOf value_of) {
  // Values per byte are 8 at 1 bit, 4 at 2, 2 at 4 and 1 at 8; the first value lands in the
  // highest bits.
  const int per_byte = 8 / static_cast<int>(bits);
  for (int x = 0; x < width; x += per_byte) {
    const int n = std::min(per_byte, width - x);
    unsigned byte = 0;
    // A short last byte is shifted up to fill from the top: width 10 at 1 bit gives a second byte
    // of 2 values shifted left by 1 * (8 - 2) = 6, with its low bits zero.
    for (int i = 0; i < n; ++i, src += 3) byte = (byte << bits) | value_of(src);
    *out++ = static_cast<uint8_t>(byte << (bits * static_cast<unsigned>(per_byte - n)));
  }
}

// Bands of rows with one byte per column (mode 2): a row's values go to
// consecutive bytes at one shift, with no table to look up.
template <typename ValueOf>
void pack_band_row(const uint8_t* src, int width, unsigned shift, uint8_t* out, ValueOf value_of) {
  // OR rather than store: the other rows of the band fill the other bit positions of the same
  // bytes, so out must start zeroed.
  for (int x = 0; x < width; ++x, src += 3) out[x] |= static_cast<uint8_t>(value_of(src) << shift);
}

// Any other layout through the column and row tables.
template <typename ValueOf>
void pack_table_row(const uint8_t* src, int width, const LayoutTables& t, int y, uint8_t* out,
                    ValueOf value_of) {
  // row_offset and row_shift place the row, and column_offset and column_shift place each pixel
  // within it; the two shifts add up to the value's bit position.
  uint8_t* row = out + t.row_offset[y];
  const unsigned row_shift = t.row_shift[y];
  for (int x = 0; x < width; ++x, src += 3)
    row[t.column_offset[x]] |= static_cast<uint8_t>(value_of(src) << (t.column_shift[x] + row_shift));
}

uint8_t rgb332_of(const uint8_t* p) { return rgb332_value({p[0], p[1], p[2]}); }

}  // namespace

RowPacker::RowPacker(const ConversionSettings& settings, int width, int height, uint8_t* out)
    : settings_(settings), width_(width), out_(out), layout_(scan_mode_traits(settings.scanMode).layout) {
  const unsigned bits = settings.grayBits;
  // Every gray value depends only on R + G + B: look it up instead of comparing.
  if (bits != 8)
    for (int s = 0; s <= kThresholdScale; ++s)
      value_of_sum_[s] = gray_value(s, static_cast<int>(bits), settings.thresholds);
  // Horizontal packing needs only the width and depth, so the tables are built only for the other
  // layouts and tables_ is left unset otherwise.
  if (layout_ != ScanHorizontal)
    make_layout_tables(tables_, settings.scanMode, bits, static_cast<uint32_t>(width),
                       static_cast<uint32_t>(height));
}

void RowPacker::pack_row(int y, const uint8_t* rgb) {
  const unsigned bits = settings_.grayBits;
  const uint8_t* value_of_sum = value_of_sum_.data();  // a local: stores to out_ cannot move it
  // The index is the sum 0..765, which the 766 entries of value_of_sum_ cover.
  auto gray = [value_of_sum](const uint8_t* p) { return value_of_sum[p[0] + p[1] + p[2]]; };
  auto pack = [&](auto value_of) {
    if (layout_ == ScanHorizontal) {
      // Rows are whole bytes: at 1 bit a width of 10 gives (10 + 7) / 8 = 2 bytes, so row y starts
      // at byte 2 * y.
      const size_t row_bytes = (static_cast<size_t>(width_) * bits + 7) / 8;
      pack_row_bytes(rgb, width_, bits, out_ + static_cast<size_t>(y) * row_bytes, value_of);
    } else if (layout_ == ScanByteVertical) {
      pack_band_row(rgb, width_, tables_.row_shift[y], out_ + tables_.row_offset[y], value_of);
    } else {
      pack_table_row(rgb, width_, tables_, y, out_, value_of);
    }
  };
  // At 8 bits each pixel is its RGB332 byte and the sum table was never filled; every other depth
  // goes through the table.
  if (bits == 8)
    pack(rgb332_of);
  else
    pack(gray);
}

namespace {

void pack_picture(const Picture& picture, const ConversionSettings& settings, uint8_t* out) {
  RowPacker rows(settings, picture.width, picture.height, out);
  const size_t row_size = static_cast<size_t>(picture.width) * 3;
  // Picture rows are packed R G B triples with no padding, width * 3 bytes apart.
  for (int y = 0; y < picture.height; ++y) rows.pack_row(y, picture.rgb.data() + y * row_size);
}

}  // namespace

void convert_pixels(const Picture& picture, const ConversionSettings& settings, uint8_t* out) {
  // The whole 640,000-byte buffer is cleared, not just this picture's share, because the packers
  // OR into it.
  std::memset(out, 0, kDeviceImageBytes);
  pack_picture(picture, settings, out);
}

bool convertible(const Picture& picture) {
  return picture.has_pixels() && picture.width <= kMaxPictureSide && picture.height <= kMaxPictureSide;
}

DeviceImage convert(const Picture& picture, const ConversionSettings& settings) {
  DeviceImage image;
  if (!convertible(picture)) return image;
  image.width = static_cast<uint16_t>(picture.width);
  image.height = static_cast<uint16_t>(picture.height);
  pack_picture(picture, settings, image.data.data());  // a new image is zero already
  return image;
}

void decode_device_image(PixelTarget& target, int x0, int y0, int width, int height,
                         const uint8_t* data, uint8_t scanMode, uint8_t grayBits) {
  // A depth other than 1, 2, 4 or 8, or an empty size, draws nothing and leaves the target as it
  // was.
  if (grayBits != 1 && grayBits != 2 && grayBits != 4 && grayBits != 8) return;
  if (width <= 0 || height <= 0) return;
  // mask keeps one value's bits: 1 at 1 bit, 15 at 4 bits, 255 at 8.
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
    // Rows and columns outside the target are skipped one at a time, so data placed partly off the
    // target is clipped rather than refused.
    if (ty < 0 || ty >= target.height) continue;
    uint8_t* row = target.pixels + static_cast<size_t>(ty) * target.pitch;
    const uint8_t* src = data + layout.row_offset[y];
    const unsigned row_shift = layout.row_shift[y];
    for (uint32_t x = 0; x < w; ++x) {
      const int tx = x0 + static_cast<int>(x);
      if (tx < 0 || tx >= target.width) continue;
      // The packing arithmetic run backwards: the byte at row_offset + column_offset, shifted down
      // by column shift plus row shift, then masked to one value.
      const Rgb c = colors[(src[layout.column_offset[x]] >> (layout.column_shift[x] + row_shift)) & mask];
      if (target.format == PixelTarget::Rgb24) {
        uint8_t* p = row + tx * 3;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
      } else {
        // Opaque alpha in the top byte, then red, green and blue; memcpy stores the word in host
        // byte order, so on a little-endian machine the bytes come out B G R A.
        const uint32_t word = 0xFF000000u | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        std::memcpy(row + tx * 4, &word, 4);
      }
    }
  }
}

}  // namespace dravik
