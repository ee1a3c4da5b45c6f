/*
 * Builds uncompressed, bottom-up Windows bitmaps in memory. headers() writes the 14-byte file
 * header and the 40-byte BITMAPINFOHEADER, sized for the palette and padded rows that follow.
 * write_bmp_24 then appends blue-green-red pixels, and write_bmp_indexed appends a palette and
 * bit-packed index rows. Both emit the caller's last row first, each row padded to a multiple of
 * four bytes.
 */
#include "platform/base/bmp_writer.h"

#include <algorithm>

namespace kit {
namespace {

// Pixel data starts after these headers plus four bytes for each palette entry.
constexpr uint32_t kHeadersSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Little-endian: low byte first, and only the low 16 bits of v are written.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Rows are padded to whole 32-bit words. For example, width 5 at 24 bits gives (120 + 31) / 32 * 4
// = 16 bytes, which is 15 bytes of pixels and 1 of padding.
size_t row_stride(int width, int bits_per_pixel) {
  return (static_cast<size_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

// File header and BITMAPINFOHEADER for an uncompressed bottom-up picture.
std::vector<uint8_t> headers(int width, int height, int bits_per_pixel, uint32_t colours) {
  const size_t pixel_bytes = row_stride(width, bits_per_pixel) * static_cast<size_t>(height);
  const uint32_t offset = kHeadersSize + colours * 4;
  std::vector<uint8_t> out;
  // Reserved for the whole file so that appending palette and rows never reallocates.
  out.reserve(offset + pixel_bytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, static_cast<uint32_t>(offset + pixel_bytes));
  put32(out, 0);  // reserved
  put32(out, offset);
  put32(out, 40);
  put32(out, static_cast<uint32_t>(width));
  // A positive height marks the rows as stored bottom-up.
  put32(out, static_cast<uint32_t>(height));
  put16(out, 1);  // planes
  put16(out, static_cast<uint32_t>(bits_per_pixel));
  put32(out, 0);  // no compression
  put32(out, static_cast<uint32_t>(pixel_bytes));
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  // Colours is 0 for 24-bit files, so no palette is declared.
  put32(out, colours);
  put32(out, 0);  // all colours important
  return out;
}

}  // namespace

std::vector<uint8_t> write_bmp_24(int width, int height, const uint8_t* rgb) {
  if (width <= 0 || height <= 0 || rgb == nullptr) return {};
  std::vector<uint8_t> out = headers(width, height, 24, 0);
  const size_t padding = row_stride(width, 24) - static_cast<size_t>(width) * 3;
  // The input is top row first, so rows are walked from the bottom to match the bottom-up layout.
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = rgb + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      // Each pixel is stored in blue, green, red order.
      out.push_back(row[x * 3 + 2]);
      out.push_back(row[x * 3 + 1]);
      out.push_back(row[x * 3]);
    }
    out.insert(out.end(), padding, 0);
  }
  return out;
}

std::vector<uint8_t> write_bmp_indexed(int width, int height, int bits_per_pixel,
                                       const uint8_t* indices, const std::vector<uint32_t>& palette) {
  if (width <= 0 || height <= 0 || indices == nullptr) return {};
  if (bits_per_pixel != 1 && bits_per_pixel != 4 && bits_per_pixel != 8) return {};
  const size_t full = size_t{1} << bits_per_pixel;
  // An empty palette still writes one entry; 300 entries at 8 bits write only 256.
  const size_t colours = std::clamp<size_t>(palette.size(), 1, full);
  std::vector<uint8_t> out = headers(width, height, bits_per_pixel, static_cast<uint32_t>(colours));
  for (size_t i = 0; i < colours; ++i) {
    // This is reached past the palette only when it is empty, giving one black entry.
    const uint32_t c = i < palette.size() ? palette[i] : 0;
    out.push_back(static_cast<uint8_t>(c));        // blue
    out.push_back(static_cast<uint8_t>(c >> 8));   // green
    out.push_back(static_cast<uint8_t>(c >> 16));  // red
    out.push_back(0);
  }
  const size_t stride = row_stride(width, bits_per_pixel);
  const unsigned mask = (1u << bits_per_pixel) - 1;
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* row = indices + static_cast<size_t>(y) * width;
    // A fresh zeroed row per line leaves the padding zero and gives the OR below a clean byte.
    std::vector<uint8_t> packed(stride, 0);
    for (int x = 0; x < width; ++x) {
      const size_t bit = static_cast<size_t>(x) * bits_per_pixel;
      // The leftmost pixel takes the high bits. At 4 bits, x = 0 gives shift 4 and x = 1 gives
      // shift 0; at 1 bit, x = 3 gives 8 - 1 - 3 = 4.
      const int shift = 8 - bits_per_pixel - static_cast<int>(bit % 8);
      packed[bit / 8] |= static_cast<uint8_t>((row[x] & mask) << shift);
    }
    out.insert(out.end(), packed.begin(), packed.end());
  }
  return out;
}

}  // namespace kit
