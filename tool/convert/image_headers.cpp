/*
 * Packs and unpacks the two file headers in little-endian byte order, and checks a header's bytes
 * before its sizes are used. It reads a Nucleus header as a DATAHEAD, so later steps need only one
 * header type. mirror_bits reverses each byte's bit order through a table built once.
 */
#include "tool/convert/image_headers.h"

#include "tool/convert/device_image.h"
#include "tool/convert/scan_modes.h"

#include <cstddef>

namespace dravik {
namespace {

uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The 16 bits are read as two's complement, so 0xFFFF gives -1, which the Nucleus checks reject as
// a negative size.
int16_t read_s16(const uint8_t* p) { return static_cast<int16_t>(read_u16(p)); }
void write_u16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

bool is_depth(int bits) { return bits == 1 || bits == 2 || bits == 4 || bits == 8; }

}  // namespace

std::array<uint8_t, kDataHeadBytes> encode_datahead(const DATAHEAD& head) {
  std::array<uint8_t, kDataHeadBytes> b{};
  b[0] = head.scanMode;
  b[1] = head.grayBits;
  write_u16(&b[2], head.width);
  write_u16(&b[4], head.height);
  return b;
}

DATAHEAD decode_datahead(const uint8_t* bytes) {
  DATAHEAD h;
  h.scanMode = bytes[0];
  h.grayBits = bytes[1];
  h.width = read_u16(bytes + 2);
  h.height = read_u16(bytes + 4);
  return h;
}

NucleusHeader make_nucleus_header(uint16_t width, uint16_t height, uint8_t grayBits) {
  NucleusHeader h;
  // grayBits must be 1, 2, 4 or 8; a width of 10 at 2 bits gives per_byte 4 and (10 + 3) / 4 = 3
  // bytes a row.
  const int per_byte = 8 / grayBits;
  h.width = static_cast<int16_t>(width);
  h.height = static_cast<int16_t>(height);
  h.bytesPerRow = static_cast<int16_t>((width + per_byte - 1) / per_byte);
  h.bitsPerPixel = grayBits;
  h.planes = 1;
  return h;
}

std::array<uint8_t, kNucleusHeaderBytes> encode_nucleus_header(const NucleusHeader& head) {
  std::array<uint8_t, kNucleusHeaderBytes> b{};
  write_u16(&b[0], static_cast<uint16_t>(head.width));
  write_u16(&b[2], static_cast<uint16_t>(head.height));
  b[4] = head.reserved1;
  b[5] = head.reserved2;
  write_u16(&b[6], static_cast<uint16_t>(head.bytesPerRow));
  write_u16(&b[8], static_cast<uint16_t>(head.bitsPerPixel));
  write_u16(&b[10], static_cast<uint16_t>(head.planes));
  return b;
}

NucleusHeader decode_nucleus_header(const uint8_t* bytes) {
  NucleusHeader h;
  h.width = read_s16(bytes);
  h.height = read_s16(bytes + 2);
  h.reserved1 = bytes[4];
  h.reserved2 = bytes[5];
  h.bytesPerRow = read_s16(bytes + 6);
  h.bitsPerPixel = read_s16(bytes + 8);
  h.planes = read_s16(bytes + 10);
  return h;
}

bool is_valid_datahead(const uint8_t* bytes) {
  DATAHEAD h = decode_datahead(bytes);
  // The mode is checked with bit 7 cleared, so mirrored data passes; a width or height of 0 passes
  // too, and device_data_picture gives nothing for it.
  return is_scan_mode(h.mode()) && scan_mode_traits(h.mode()).in_datahead && is_depth(h.grayBits) &&
         h.width <= kMaxPictureSide && h.height <= kMaxPictureSide;
}

bool is_valid_nucleus_header(const uint8_t* bytes) {
  NucleusHeader h = decode_nucleus_header(bytes);
  if (h.reserved1 != 0 || h.reserved2 != 0 || !is_depth(h.bitsPerPixel) || h.planes != 1) return false;
  if (h.width < 0 || h.width > kMaxPictureSide || h.height < 0 || h.height > kMaxPictureSide) return false;
  const int per_byte = 8 / h.bitsPerPixel;
  // bytesPerRow must equal the rounded-up row length exactly: 10 pixels at 1 bit need 2 bytes.
  return h.bytesPerRow == (h.width + per_byte - 1) / per_byte;
}

DATAHEAD nucleus_as_datahead(const uint8_t* bytes) {
  NucleusHeader n = decode_nucleus_header(bytes);
  DATAHEAD h;
  // Bit 7 stays clear, so Nucleus data is never read as mirrored.
  h.scanMode = 0;
  h.grayBits = static_cast<uint8_t>(n.bitsPerPixel);
  h.width = static_cast<uint16_t>(n.width);
  h.height = static_cast<uint16_t>(n.height);
  return h;
}

void mirror_bits(uint8_t* bytes, size_t count) {
  // Bit b of each value sets bit 7 - b, so 0x01 becomes 0x80 and 0x06 becomes 0x60.
  static const auto table = [] {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) {
      int m = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (v & (1 << bit)) m |= 0x80 >> bit;
      t[v] = static_cast<uint8_t>(m);
    }
    return t;
  }();
  for (size_t i = 0; i < count; ++i) bytes[i] = table[bytes[i]];
}

}  // namespace dravik
