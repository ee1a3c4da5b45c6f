// Windows bitmap (.bmp) reader: the kit's stand-in for the platform's bitmap
// loader. Accepts every header the loader knows (OS/2 1.x core, OS/2 2.x full
// and shortened, BITMAPINFOHEADER, V2..V5), 1/4/8/16/24/32 bits per pixel,
// RLE4/RLE8, bit-field masks and top-down rows. Every read is bounds-checked
// before anything is allocated or read, so hostile bytes are refused, never
// followed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// 4096 x 4096: far beyond any face or picture. An RLE stream of a few bytes
// may legally claim that many, so this bounds what a tiny file can cost.
inline constexpr uint64_t kBmpMaxPixels = uint64_t{16} << 20;

struct BmpImage {
  int width = 0, height = 0;        // pixels, both > 0
  int bits_per_pixel = 0;           // as stored in the file: 1, 4, 8, 16, 24 or 32
  std::vector<uint8_t> rgb;         // width*height*3 bytes, R G B, top row first, always filled
  std::vector<uint8_t> indices;     // width*height palette indices, top row first, only for 1/4/8-bit files
  std::vector<uint32_t> palette;    // 0x00RRGGBB entries, only for 1/4/8-bit files
};

// Decodes a whole .bmp file held in memory; nullopt when it is not a usable
// bitmap. The palette holds the entries the file stores (at most 2^bits); an
// index beyond it shows black. Pixels an RLE stream leaves unwritten keep
// index 0; an RLE stream cut short decodes as far as it goes. Uncompressed
// pixel data must hold every row (the last one may lack its padding). A picture
// of more than `max_pixels` is refused before anything is allocated. Alpha is
// ignored.
std::optional<BmpImage> read_bmp(const uint8_t* data, size_t size,
                                 uint64_t max_pixels = kBmpMaxPixels);

// Reads the file (refusing files over 256 MiB and anything but a regular
// file), then read_bmp.
std::optional<BmpImage> read_bmp_file(const std::string& path, uint64_t max_pixels = kBmpMaxPixels);

struct BmpSize {
  int width = 0, height = 0;  // both > 0
};

// The picture's size as its headers give it, once they pass every check
// read_bmp makes of them. No pixel is read and nothing grows with the claimed
// size, so a caller can refuse a picture too large for it at any claimed size
// (read_bmp would refuse one over its pixel cap as no bitmap at all).
std::optional<BmpSize> read_bmp_size(const uint8_t* data, size_t size);
std::optional<BmpSize> read_bmp_file_size(const std::string& path);

}  // namespace kit
