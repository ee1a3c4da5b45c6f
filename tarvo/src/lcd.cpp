// LCD emulation: the frame-buffer formats, the colour tables and the
// conversion of a frame buffer into the LCD work surface.
//
// A frame buffer of W x H pixels at depth d packs k = 8 / d pixels in a byte,
// the first pixel in the most significant bits:
//   mode 0  rows top to bottom, ceil(W / k) bytes a row
//   mode 1  columns left to right, ceil(H / k) bytes a column
//   mode 2  bands of k rows, one byte a column in each band, top pixel highest
// At depth 8 mode 0 is row after row and every other mode column after column.
#include <algorithm>
#include <atomic>

#include "tarvo/src/state.h"

using namespace tarvo::detail;

// The device program draws into its frame buffer while the tick thread shows
// it, as the device's display controller reads its RAM: a frame caught
// mid-drawing is shown whole on the next tick. Device code writes that memory
// directly, so no lock can cover it; the two functions that read it are kept
// out of ThreadSanitizer's view for that reason alone.
#define TARVO_READS_DEVICE_MEMORY __attribute__((no_sanitize("thread")))

namespace {

// The device thread sets colours while the tick thread converts: each entry is
// read and written whole, through atomic_ref, since the table is a plain array
// of the public record.
void store_color(TarvoLcd& lcd, int index, uint32_t value) {
  std::atomic_ref<uint32_t>(lcd.colors[index]).store(value, std::memory_order_relaxed);
}

uint32_t load_color(const TarvoLcd& lcd, int index) {
  return std::atomic_ref<uint32_t>(const_cast<uint32_t&>(lcd.colors[index])).load(std::memory_order_relaxed);
}

// Which byte holds pixel (x, y), and its position inside that byte; false for
// a format that shows nothing.
bool locate(const TarvoLcd& lcd, int w, int h, int x, int y, size_t& byte, int& index) {
  const int d = lcd.depth;
  if (d == 8) {
    index = 0;
    byte = lcd.scan_mode == 0 ? size_t(y) * w + x : size_t(x) * h + y;
    return true;
  }
  if (d != 1 && d != 2 && d != 4) return false;
  const int k = 8 / d;
  switch (lcd.scan_mode) {
    case 0:
      byte = size_t(y) * ((w + k - 1) / k) + x / k;
      index = x % k;
      return true;
    case 1:
      byte = size_t(x) * ((h + k - 1) / k) + y / k;
      index = y % k;
      return true;
    case 2:
      byte = size_t(y / k) * w + x;
      index = y % k;
      return true;
    default:
      return false;
  }
}

// Frame buffer size: the shown size halved when zoomed.
void buffer_size(const TarvoLcd& lcd, int& w, int& h) {
  w = lcd.zoom ? lcd.width / 2 : lcd.width;
  h = lcd.zoom ? lcd.height / 2 : lcd.height;
}

}  // namespace

TARVO_READS_DEVICE_MEMORY uint32_t tarvo::detail::PixelValue(const TarvoLcd& lcd, int x, int y) {
  int w, h;
  buffer_size(lcd, w, h);
  size_t byte;
  int index;
  if (lcd.frame_buffer == nullptr || !locate(lcd, w, h, x, y, byte, index)) return 0;
  const int d = lcd.depth;
  return (lcd.frame_buffer[byte] >> (8 - d * (index + 1))) & ((1u << d) - 1);
}

void tarvo::detail::FillDefaultColors(TarvoLcd& lcd) {
  const plat::Surface& work = *g_tarvo->drawing.work;
  for (int i = 0; i < 256; ++i) {
    int grey = 255;
    switch (lcd.depth) {
      case 1: grey = i == 0 ? 255 : 0; break;
      case 2: grey = i < 4 ? 255 - 85 * i : 0; break;
      case 4: grey = i < 16 ? 255 - 17 * i : 0; break;
      case 8: grey = 255 - i; break;
      default: break;
    }
    store_color(lcd, i, plat::match_color(work, plat::rgb(grey, grey, grey)));
  }
}

namespace {

void set_color(TarvoLcd& lcd, int16_t index, int red, int green, int blue) {
  TarvoState* t = g_tarvo;
  if (t == nullptr || t->shared.window.load() == nullptr || !t->drawing.work) return;
  if (index < 0 || index > 255) return;
  store_color(lcd, index,
              plat::match_color(*t->drawing.work, plat::rgb(red & 255, green & 255, blue & 255)));
}

}  // namespace

void Tarvo_SetLcdColor(int16_t index, int red, int green, int blue) {
  if (g_tarvo) set_color(g_tarvo->desc.lcd[0], index, red, green, blue);
}

void Tarvo_SetLcd2Color(int16_t index, int red, int green, int blue) {
  if (g_tarvo) set_color(g_tarvo->desc.lcd[1], index, red, green, blue);
}

// Converts the whole frame buffer into the top-left corner of the work
// surface, each pixel through the colour table, 2 x 2 when zoomed. The caller
// holds the surface lock.
TARVO_READS_DEVICE_MEMORY void tarvo::detail::ConvertLcd(const TarvoLcd& lcd, plat::Surface& work) {
  int w, h;
  buffer_size(lcd, w, h);
  if (lcd.frame_buffer == nullptr || w <= 0 || h <= 0) return;
  size_t probe;
  int probe_index;
  if (!locate(lcd, w, h, 0, 0, probe, probe_index)) return;

  plat::SurfaceLock lock(work);
  if (!lock.ok()) return;
  const int zoom = lcd.zoom ? 2 : 1;
  const int cols = std::min(w, lock.width() / zoom);
  const int rows = std::min(h, lock.height() / zoom);
  const int bytes = lock.bits_per_pixel() / 8;
  const uint8_t* fb = lcd.frame_buffer;
  const int d = lcd.depth;
  const unsigned mask = (1u << d) - 1;
  uint32_t colors[256];
  for (unsigned i = 0; i <= mask && i < 256; ++i) colors[i] = load_color(lcd, static_cast<int>(i));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      size_t byte;
      int index;
      locate(lcd, w, h, x, y, byte, index);
      const uint32_t value = colors[(fb[byte] >> (8 - d * (index + 1))) & mask];
      if (bytes == 4) {
        uint8_t* row = lock.address() + size_t(y * zoom) * lock.pitch();
        uint32_t* p = reinterpret_cast<uint32_t*>(row) + x * zoom;
        p[0] = value;
        if (zoom == 2) {
          p[1] = value;
          uint32_t* q = reinterpret_cast<uint32_t*>(row + lock.pitch()) + x * 2;
          q[0] = value;
          q[1] = value;
        }
      } else {
        for (int dy = 0; dy < zoom; ++dy)
          for (int dx = 0; dx < zoom; ++dx) lock.put_pixel(x * zoom + dx, y * zoom + dy, value);
      }
    }
  }
}
