// A PNG capture read back as 0x00RRGGBB pixels, top row first.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit_test {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const RgbPicture&) const = default;
};

// Empty (0 x 0) when the file cannot be read.
RgbPicture read_png(const std::string& path);

}  // namespace kit_test
