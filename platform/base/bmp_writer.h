// Windows bitmap (.bmp) writer: bottom-up rows, BITMAPINFOHEADER, no
// compression. Used by the asset generator and by tests to make fixtures.
#pragma once
#include <cstdint>
#include <vector>

namespace kit {

// 24 bits per pixel from width*height*3 bytes R G B, top row first.
// Returns an empty vector when width or height is not positive.
std::vector<uint8_t> write_bmp_24(int width, int height, const uint8_t* rgb);

// 1, 4 or 8 bits per pixel from width*height palette indices, top row first.
// The file stores min(palette.size(), 2^bits) entries (one black entry when the
// palette is empty); index bits above bits_per_pixel are dropped.
// Returns an empty vector for a non-positive size or another bit depth.
std::vector<uint8_t> write_bmp_indexed(int width, int height, int bits_per_pixel /*1,4,8*/,
                                       const uint8_t* indices, const std::vector<uint32_t>& palette);

}  // namespace kit
