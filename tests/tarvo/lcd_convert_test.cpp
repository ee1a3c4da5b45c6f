// The conversion of a frame buffer into the LCD work surface, pixel by pixel,
// for every depth, scan mode and zoom, odd sizes and clipping, against a
// straightforward reading of the formats.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

// Pixel value at (x, y) of a W x H frame buffer, read as the formats are
// described; -1 for a format that shows nothing.
int ReferenceValue(const uint8_t* fb, int w, int h, int mode, int depth, int x, int y) {
  if (depth == 8) return fb[mode == 0 ? size_t(y) * w + x : size_t(x) * h + y];
  if (depth != 1 && depth != 2 && depth != 4) return -1;
  const int per_byte = 8 / depth;
  size_t byte;
  int index;
  if (mode == 0) {
    byte = size_t(y) * ((w + per_byte - 1) / per_byte) + x / per_byte;
    index = x % per_byte;
  } else if (mode == 1) {
    byte = size_t(x) * ((h + per_byte - 1) / per_byte) + y / per_byte;
    index = y % per_byte;
  } else if (mode == 2) {
    byte = size_t(y / per_byte) * w + x;
    index = y % per_byte;
  } else {
    return -1;
  }
  return (fb[byte] >> (8 - depth * (index + 1))) & ((1 << depth) - 1);
}

// Colours no two alike, none equal to the background the surface starts with.
constexpr uint32_t kBackground = 0x00ABCDEF;
uint32_t ColorOf(int value) { return uint32_t(value) * 0x0100u + 0x07u; }

struct Case {
  int w, h;     // frame buffer size
  int zoom;     // 0 or 1
  int surface_w, surface_h, surface_bits;
};

std::string Describe(const Case& c, int depth, int mode) {
  return std::to_string(c.w) + "x" + std::to_string(c.h) + " depth " + std::to_string(depth) +
         " mode " + std::to_string(mode) + " zoom " + std::to_string(c.zoom) + " on " +
         std::to_string(c.surface_w) + "x" + std::to_string(c.surface_h) + "@" +
         std::to_string(c.surface_bits);
}

TEST(TarvoLcdConversion, EveryFormatPixelForPixel) {
  const Case cases[] = {
      {1, 1, 0, 4, 4, 32},    {13, 7, 0, 20, 20, 32},  {7, 13, 0, 20, 20, 32},
      {16, 8, 0, 16, 8, 32},  {3, 17, 0, 8, 20, 32},   {9, 3, 1, 20, 8, 32},
      {5, 11, 1, 12, 24, 32}, {13, 7, 0, 10, 5, 32},   {13, 7, 1, 15, 9, 32},
      {31, 9, 0, 40, 12, 32}, {13, 7, 0, 20, 20, 16},  {6, 5, 1, 14, 12, 24},
      {320, 24, 0, 320, 24, 32},
  };
  const int depths[] = {1, 2, 4, 8};
  const int modes[] = {0, 1, 2, 3, 5};
  std::mt19937 random(19);
  std::vector<uint8_t> fb(size_t(320) * 24);
  for (const Case& c : cases)
    for (int depth : depths)
      for (int mode : modes) {
        for (uint8_t& b : fb) b = uint8_t(random());
        TarvoLcd lcd{};
        lcd.width = c.zoom ? c.w * 2 : c.w;  // the shown size, as set at start
        lcd.height = c.zoom ? c.h * 2 : c.h;
        lcd.zoom = c.zoom;
        lcd.scan_mode = mode;
        lcd.depth = depth;
        lcd.frame_buffer = fb.data();
        for (int i = 0; i < 256; ++i) lcd.colors[i] = ColorOf(i);

        plat::Surface work(c.surface_w, c.surface_h, c.surface_bits);
        plat::Surface expected(c.surface_w, c.surface_h, c.surface_bits);
        work.fill(kBackground);
        expected.fill(kBackground);
        {
          plat::SurfaceLock lock(expected);
          const int z = c.zoom ? 2 : 1;
          for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
              const int v = ReferenceValue(fb.data(), c.w, c.h, mode, depth, x, y);
              if (v < 0) continue;
              // Only whole zoomed pixels inside the surface are drawn.
              if ((x + 1) * z > c.surface_w || (y + 1) * z > c.surface_h) continue;
              for (int dy = 0; dy < z; ++dy)
                for (int dx = 0; dx < z; ++dx) lock.put_pixel(x * z + dx, y * z + dy, ColorOf(v));
            }
        }
        ConvertLcd(lcd, work);
        const size_t size = size_t(work.pitch()) * work.height();
        if (std::memcmp(work.bits(), expected.bits(), size) == 0) continue;
        int shown = 0;
        for (int y = 0; y < c.surface_h && shown < 3; ++y)
          for (int x = 0; x < c.surface_w && shown < 3; ++x)
            if (work.pixel(x, y) != expected.pixel(x, y)) {
              ADD_FAILURE() << Describe(c, depth, mode) << ": pixel (" << x << ", " << y << ") is "
                            << std::hex << work.pixel(x, y) << ", expected " << expected.pixel(x, y);
              ++shown;
            }
      }
}

// A frame buffer that is not there, or has no size, leaves the surface alone.
TEST(TarvoLcdConversion, NothingToShowDrawsNothing) {
  uint8_t fb[16] = {1, 2, 3};
  struct {
    const char* what;
    int w, h;
    uint8_t* frame;
  } cases[] = {{"no frame buffer", 4, 4, nullptr}, {"no width", 0, 4, fb}, {"no height", 4, 0, fb}};
  for (const auto& c : cases) {
    TarvoLcd lcd{};
    lcd.width = c.w;
    lcd.height = c.h;
    lcd.depth = 8;
    lcd.frame_buffer = c.frame;
    for (int i = 0; i < 256; ++i) lcd.colors[i] = ColorOf(i);
    plat::Surface work(8, 8);
    work.fill(kBackground);
    ConvertLcd(lcd, work);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(work.pixel(x, y), kBackground) << c.what;
  }
}

}  // namespace
