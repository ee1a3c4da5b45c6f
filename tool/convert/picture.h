// Pictures held at full 8-bit precision per channel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik {

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// R G B bytes, top row first. A loader may hand back a picture that is too large
// with its size only (rgb empty), so the size check can refuse it without the
// pixels ever being allocated.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  Picture() = default;
  Picture(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}
  bool has_pixels() const { return rgb.size() == static_cast<size_t>(width) * height * 3; }
  Rgb at(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  void set(int x, int y, Rgb c) {
    uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
  }
};

// A pixel target that decoding draws onto; it clips. Either packed R G B bytes or
// 32-bit 0xffRRGGBB words (the window's surfaces), with a pitch in bytes.
struct PixelTarget {
  enum Format { Rgb24, Xrgb32 };
  uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  Format format = Rgb24;

  static PixelTarget of(Picture& picture) {
    return {picture.rgb.data(), picture.width, picture.height, picture.width * 3, Rgb24};
  }
};

}  // namespace dravik
