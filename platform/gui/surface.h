// Surfaces: pixel buffers in one of four formats, with locked pixel access,
// stretching blits with an optional source colour key, and text.
//
// Native pixel values by bits per pixel:
//   32: 0x00RRGGBB in one 32-bit word (the normal format)
//   24: the same 24 bits stored as three bytes, low byte (blue) first
//   16: RGB 5:6:5 in one 16-bit word
//    8: RGB 3:3:2 in one byte
// Black is 0 in every format.
//
// Surfaces are not internally synchronised: callers serialise access to a
// surface shared between threads (the simulator does it with its semaphore).
#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/geometry.h"

namespace plat {

class Surface {
 public:
  // A surface of width x height pixels, all black. bits_per_pixel: 8, 16, 24
  // or 32 (anything else becomes 32). Sizes below 1 become 1. The pixels come
  // zeroed from the allocator (fresh pages for large surfaces), so a surface
  // costs no writes until it is drawn on.
  explicit Surface(int width, int height, int bits_per_pixel = 32);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int bits_per_pixel() const { return bits_; }
  int pitch() const { return pitch_; }  // bytes per row

  // Source colour key: pixels of this native value are skipped by keyed
  // blits. Black (0) unless set.
  void set_color_key(uint32_t native_value) { color_key_ = native_value; }
  uint32_t color_key() const { return color_key_; }

  bool locked() const { return locked_; }

  // Unlocked access for the layer's own fast paths and for tests.
  uint8_t* bits() { return data_.get(); }
  const uint8_t* bits() const { return data_.get(); }
  // The native value at a pixel; 0 outside.
  uint32_t pixel(int x, int y) const;
  // The colour (0x00RRGGBB) at a pixel; 0 outside.
  uint32_t pixel_rgb(int x, int y) const;
  void fill(uint32_t native_value);

 private:
  friend class SurfaceLock;
  int width_, height_, bits_, pitch_;
  uint32_t color_key_ = 0;
  bool locked_ = false;
  struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<uint8_t[], FreeBytes> data_;
};

// The native value of an RGB colour (0x00RRGGBB) on a surface, and back.
uint32_t match_color(const Surface& surface, uint32_t rgb);
uint32_t rgb_of(const Surface& surface, uint32_t native_value);
inline constexpr uint32_t rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
         static_cast<uint32_t>(b & 255);
}

// Locked pixel access, for one drawing pass. Fails (ok() false) when the
// surface is locked already. While a lock is held the thread is protected
// from a forced stop, so it always reaches the unlock; it must be released on
// the thread that took it.
class SurfaceLock {
 public:
  explicit SurfaceLock(Surface& surface);
  ~SurfaceLock();
  SurfaceLock(SurfaceLock&& other) noexcept;
  SurfaceLock& operator=(SurfaceLock&&) = delete;
  SurfaceLock(const SurfaceLock&) = delete;

  bool ok() const { return surface_ != nullptr; }
  void unlock();

  uint8_t* address() const { return address_; }
  int pitch() const { return pitch_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int bits_per_pixel() const { return bits_; }

  // Writes one native value; nothing outside the surface (negative
  // coordinates included).
  void put_pixel(int x, int y, uint32_t native_value);
  // n pixels to the right of / below (x, y), as n put_pixel calls would.
  void horizontal_run(int x, int y, int n, uint32_t native_value);
  void vertical_run(int x, int y, int n, uint32_t native_value);
  // Every pixel of a rectangle (clipped to the surface), a row at a time.
  void fill_rect(Rect rect, uint32_t native_value);

 private:
  Surface* surface_ = nullptr;
  uint8_t* address_ = nullptr;
  int pitch_ = 0, width_ = 0, height_ = 0, bits_ = 0;
};

// Copies a source rectangle onto a destination rectangle, stretching or
// shrinking by nearest neighbour when the sizes differ. With `use_color_key`
// source pixels equal to the source's colour key are left out. Rectangles are
// clipped to their surfaces; formats are converted when they differ. False
// when there is nothing to copy.
bool blit(Surface& destination, Rect destination_rect, const Surface& source, Rect source_rect,
          bool use_color_key = false);

// Draws one line of UTF-8 text in the default font, with a transparent
// background, its top-left corner at `origin`, in an RGB colour.
void draw_text(Surface& surface, Point origin, const std::string& text, uint32_t rgb_color);

}  // namespace plat
