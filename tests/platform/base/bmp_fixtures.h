// Byte-level builders for bitmap test fixtures, so that tests can lay out any
// header, palette and pixel form by hand, independently of the kit's writer.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kit::bmp_test {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

inline void put32(Bytes& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

inline void set32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint32_t get32(const Bytes& in, size_t at) {
  return in[at] | (in[at + 1] << 8) | (in[at + 2] << 16) | (uint32_t{in[at + 3]} << 24);
}

// An info header of `size` bytes (16..124). Fields past `size` are cut off, so
// short sizes give shortened OS/2 2.x headers; sizes of 52 and more carry the
// masks inside the header.
inline Bytes info_header(uint32_t size, int32_t width, int32_t height, uint16_t bpp,
                         uint32_t compression = 0, uint32_t colors_used = 0,
                         std::array<uint32_t, 3> masks = {0, 0, 0}, uint16_t planes = 1,
                         uint32_t size_image = 0) {
  Bytes h;
  put32(h, size);
  put32(h, static_cast<uint32_t>(width));
  put32(h, static_cast<uint32_t>(height));
  put16(h, planes);
  put16(h, bpp);
  put32(h, compression);
  put32(h, size_image);
  put32(h, 2835);
  put32(h, 2835);
  put32(h, colors_used);
  put32(h, 0);
  for (uint32_t m : masks) put32(h, m);
  put32(h, 0xFF000000);  // alpha mask, ignored by the reader
  h.resize(size, 0);
  return h;
}

// OS/2 1.x core header: 16-bit width and height.
inline Bytes core_header(uint16_t width, uint16_t height, uint16_t bpp, uint16_t planes = 1) {
  Bytes h;
  put32(h, 12);
  put16(h, width);
  put16(h, height);
  put16(h, planes);
  put16(h, bpp);
  return h;
}

// Palette entries 0x00RRGGBB stored as B G R (and a fourth zero byte unless core).
inline Bytes palette_bytes(const std::vector<uint32_t>& colours, bool core = false) {
  Bytes out;
  for (uint32_t c : colours) {
    out.push_back(static_cast<uint8_t>(c));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c >> 16));
    if (!core) out.push_back(0);
  }
  return out;
}

// Rows given top row first, each padded with junk to `stride` bytes.
inline Bytes rows(const std::vector<Bytes>& rows_top_first, size_t stride, bool top_down = false) {
  Bytes out;
  for (size_t i = 0; i < rows_top_first.size(); ++i) {
    const Bytes& row = rows_top_first[top_down ? i : rows_top_first.size() - 1 - i];
    out.insert(out.end(), row.begin(), row.end());
    out.insert(out.end(), stride - row.size(), 0xEE);
  }
  return out;
}

// A whole file: "BM" header, info header, masks after it, palette, pixels.
// bfOffBits points right after the palette unless given.
inline Bytes bmp_file(const Bytes& info, const Bytes& masks, const Bytes& palette, const Bytes& pixels,
                      std::optional<uint32_t> off_bits = std::nullopt, const Bytes& gap = {}) {
  Bytes out{'B', 'M'};
  const size_t headers = 14 + info.size() + masks.size() + palette.size();
  put32(out, static_cast<uint32_t>(headers + gap.size() + pixels.size()));
  put32(out, 0);
  put32(out, off_bits.value_or(static_cast<uint32_t>(headers + gap.size())));
  for (const Bytes* part : {&info, &masks, &palette, &gap, &pixels}) {
    out.insert(out.end(), part->begin(), part->end());
  }
  return out;
}

inline Bytes masks_bytes(uint32_t r, uint32_t g, uint32_t b) {
  Bytes out;
  put32(out, r);
  put32(out, g);
  put32(out, b);
  return out;
}

// Expected R G B bytes of indexed pixels; indices beyond the palette are black.
inline Bytes rgb_of(const Bytes& indices, const std::vector<uint32_t>& palette) {
  Bytes out;
  for (uint8_t i : indices) {
    const uint32_t c = i < palette.size() ? palette[i] : 0;
    out.push_back(static_cast<uint8_t>(c >> 16));
    out.push_back(static_cast<uint8_t>(c >> 8));
    out.push_back(static_cast<uint8_t>(c));
  }
  return out;
}

}  // namespace kit::bmp_test
