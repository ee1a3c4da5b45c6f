// The two headers that may precede device data in a file: the 6-byte DATAHEAD
// and the 12-byte Nucleus header. All multi-byte fields are little-endian.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace dravik {

inline constexpr int kDataHeadBytes = 6;
inline constexpr int kNucleusHeaderBytes = 12;

struct DATAHEAD {
  uint8_t scanMode = 0;  // bits 0-6 the scan mode, bit 7 set when the data bytes are mirrored
  uint8_t grayBits = 1;
  uint16_t width = 0;
  uint16_t height = 0;

  bool reversed() const { return (scanMode & 0x80) != 0; }
  uint8_t mode() const { return scanMode & 0x7F; }
};

struct NucleusHeader {
  int16_t width = 0;
  int16_t height = 0;
  uint8_t reserved1 = 0;
  uint8_t reserved2 = 0;
  int16_t bytesPerRow = 0;
  int16_t bitsPerPixel = 0;
  int16_t planes = 1;
};

std::array<uint8_t, kDataHeadBytes> encode_datahead(const DATAHEAD& head);
DATAHEAD decode_datahead(const uint8_t* bytes);

// The Nucleus header of a W x H picture at the given depth.
NucleusHeader make_nucleus_header(uint16_t width, uint16_t height, uint8_t grayBits);
std::array<uint8_t, kNucleusHeaderBytes> encode_nucleus_header(const NucleusHeader& head);
NucleusHeader decode_nucleus_header(const uint8_t* bytes);

bool is_valid_datahead(const uint8_t* bytes);        // 6 bytes
bool is_valid_nucleus_header(const uint8_t* bytes);  // 12 bytes

// A valid Nucleus header read as the DATAHEAD {mode 0, not mirrored, depth, width, height}.
DATAHEAD nucleus_as_datahead(const uint8_t* bytes);

// Mirrors the bits of every byte in place (bit 0 <-> bit 7, ...).
void mirror_bits(uint8_t* bytes, size_t count);

}  // namespace dravik
