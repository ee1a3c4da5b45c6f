// LCD emulation: the frame-buffer formats, the colour tables, the copy of a
// frame buffer a refresh shows and its conversion into the LCD work surface.
//
// A frame buffer of W x H pixels at depth d packs k = 8 / d pixels in a byte,
// the first pixel in the most significant bits:
//   mode 0  rows top to bottom, ceil(W / k) bytes a row
//   mode 1  columns left to right, ceil(H / k) bytes a column
//   mode 2  bands of k rows, one byte a column in each band, top pixel highest
// At depth 8 mode 0 is row after row and every other mode column after column.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "tarvo/src/state.h"

using namespace tarvo::detail;

// The device program draws into its frame buffer while the tick thread shows
// it, as the device's display controller reads its RAM: a frame caught
// mid-drawing is shown whole on the next tick. Device code writes that memory
// directly, so no lock can cover it; the functions that read it are kept out
// of ThreadSanitizer's view for that reason alone. A refresh reads it once,
// copying it (TakeLcdFrame), and converts the copy.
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

bool shows_something(int depth, int scan_mode) {
  return depth == 8 || ((depth == 1 || depth == 2 || depth == 4) && scan_mode >= 0 && scan_mode <= 2);
}

// Bytes of a W x H frame buffer; 0 for a format that shows nothing.
size_t frame_bytes(const TarvoLcd& lcd) {
  int w, h;
  buffer_size(lcd, w, h);
  if (w <= 0 || h <= 0 || !shows_something(lcd.depth, lcd.scan_mode)) return 0;
  if (lcd.depth == 8) return size_t(w) * h;
  const int k = 8 / lcd.depth;
  switch (lcd.scan_mode) {
    case 0: return size_t(h) * ((w + k - 1) / k);
    case 1: return size_t(w) * ((h + k - 1) / k);
    default: return size_t((h + k - 1) / k) * w;
  }
}

// The rows of the conversion. Each shown row is one of two layouts, worked
// out once a row so that no pixel needs a division: packed along the row
// (mode 0, and depth 8 mode 0), k pixels a byte with the first in the high
// bits; or one byte a column at a fixed distance, the pixel at the same bit
// position in each (modes 1 and 2, and depth 8 column after column).
template <int D>
TARVO_READS_DEVICE_MEMORY void packed_row(const uint8_t* src, int cols, const uint32_t* colors,
                                          uint32_t* out) {
  constexpr int K = 8 / D;
  constexpr unsigned M = (1u << D) - 1;
  int x = 0;
  for (; x + K <= cols; x += K, ++src) {
    const unsigned b = *src;
    for (int j = 0; j < K; ++j) out[x + j] = colors[(b >> (8 - D * (j + 1))) & M];
  }
  if (x < cols) {
    const unsigned b = *src;
    for (int j = 0; x < cols; ++j, ++x) out[x] = colors[(b >> (8 - D * (j + 1))) & M];
  }
}

TARVO_READS_DEVICE_MEMORY void column_row(const uint8_t* src, size_t stride, int shift,
                                          unsigned mask, int cols, const uint32_t* colors,
                                          uint32_t* out) {
  if (stride == 1) {
    for (int x = 0; x < cols; ++x) out[x] = colors[(src[x] >> shift) & mask];
    return;
  }
  for (int x = 0; x < cols; ++x, src += stride) out[x] = colors[(*src >> shift) & mask];
}

// The colour of every pixel of shown row y, into out[0..cols).
TARVO_READS_DEVICE_MEMORY void convert_row(const TarvoLcd& lcd, int w, int h, int y, int cols,
                                           const uint32_t* colors, uint32_t* out) {
  const uint8_t* fb = lcd.frame_buffer;
  const int d = lcd.depth;
  if (d == 8) {
    if (lcd.scan_mode == 0)
      packed_row<8>(fb + size_t(y) * w, cols, colors, out);
    else
      column_row(fb + y, size_t(h), 0, 0xFF, cols, colors, out);
    return;
  }
  const int k = 8 / d;
  const unsigned mask = (1u << d) - 1;
  const int shift = 8 - d * (y % k + 1);
  switch (lcd.scan_mode) {
    case 0: {
      const uint8_t* row = fb + size_t(y) * ((w + k - 1) / k);
      if (d == 1) packed_row<1>(row, cols, colors, out);
      else if (d == 2) packed_row<2>(row, cols, colors, out);
      else packed_row<4>(row, cols, colors, out);
      return;
    }
    case 1:
      column_row(fb + y / k, size_t((h + k - 1) / k), shift, mask, cols, colors, out);
      return;
    default:
      column_row(fb + size_t(y / k) * w, 1, shift, mask, cols, colors, out);
      return;
  }
}

// Copies `n` bytes over `to`, saying whether any differed: one pass that
// reads the device's memory once, eight bytes at a time.
using unaligned_u64 = uint64_t __attribute__((may_alias, aligned(1)));

TARVO_READS_DEVICE_MEMORY bool copy_changes(const uint8_t* from, uint8_t* to, size_t n) {
  bool changed = false;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t now = *reinterpret_cast<const unaligned_u64*>(from + i);
    unaligned_u64& held = *reinterpret_cast<unaligned_u64*>(to + i);
    if (now != held) {
      held = now;
      changed = true;
    }
  }
  for (; i < n; ++i)
    if (from[i] != to[i]) {
      to[i] = from[i];
      changed = true;
    }
  return changed;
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
  if (lcd.frame_buffer == nullptr || w <= 0 || h <= 0 || !shows_something(lcd.depth, lcd.scan_mode))
    return;

  plat::SurfaceLock lock(work);
  if (!lock.ok()) return;
  const int zoom = lcd.zoom ? 2 : 1;
  const int cols = std::min(w, lock.width() / zoom);
  const int rows = std::min(h, lock.height() / zoom);
  if (cols <= 0 || rows <= 0) return;
  const bool words = lock.bits_per_pixel() == 32;
  const unsigned mask = (1u << lcd.depth) - 1;
  uint32_t colors[256];
  for (unsigned i = 0; i <= mask && i < 256; ++i) colors[i] = load_color(lcd, static_cast<int>(i));
  // Rows go straight into a 32-bit surface; zoomed or other formats take one
  // row of colours first.
  std::vector<uint32_t> line;
  if (zoom == 2 || !words) line.resize(size_t(cols));
  for (int y = 0; y < rows; ++y) {
    uint8_t* row = lock.address() + size_t(y * zoom) * lock.pitch();
    uint32_t* out = line.empty() ? reinterpret_cast<uint32_t*>(row) : line.data();
    convert_row(lcd, w, h, y, cols, colors, out);
    if (!words) {
      for (int x = 0; x < cols; ++x)
        for (int dy = 0; dy < zoom; ++dy)
          for (int dx = 0; dx < zoom; ++dx) lock.put_pixel(x * zoom + dx, y * zoom + dy, out[x]);
    } else if (zoom == 2) {
      uint32_t* p = reinterpret_cast<uint32_t*>(row);
      for (int x = 0; x < cols; ++x) p[2 * x] = p[2 * x + 1] = out[x];
      std::memcpy(row + lock.pitch(), row, size_t(cols) * 2 * sizeof(uint32_t));
    }
  }
}

// Copies the frame buffer, the colours its pixel values show and the format
// into `seen`; true when any of them differs from what `seen` held. The
// device may be drawing meanwhile: what is copied is what gets shown.
TARVO_READS_DEVICE_MEMORY bool tarvo::detail::TakeLcdFrame(const TarvoLcd& lcd, TarvoLcdSeen& seen) {
  TarvoLcd& held = seen.lcd;
  bool changed = !seen.valid || seen.source != lcd.frame_buffer || held.x != lcd.x ||
                 held.y != lcd.y || held.width != lcd.width || held.height != lcd.height ||
                 held.zoom != lcd.zoom || held.scan_mode != lcd.scan_mode ||
                 held.depth != lcd.depth || !(held.dest == lcd.dest);
  held.x = lcd.x;
  held.y = lcd.y;
  held.width = lcd.width;
  held.height = lcd.height;
  held.zoom = lcd.zoom;
  held.scan_mode = lcd.scan_mode;
  held.depth = lcd.depth;
  held.dest = lcd.dest;
  const size_t n = lcd.frame_buffer == nullptr ? 0 : frame_bytes(lcd);
  if (seen.frame.size() != n) {
    seen.frame.assign(n, 0);
    changed = true;
  }
  const int values = n == 0 ? 0 : std::min(256, 1 << lcd.depth);
  for (int i = 0; i < values; ++i) {
    const uint32_t c = load_color(lcd, i);
    if (c != held.colors[i]) {
      held.colors[i] = c;
      changed = true;
    }
  }
  if (copy_changes(lcd.frame_buffer, seen.frame.data(), n)) changed = true;
  held.frame_buffer = n == 0 ? nullptr : seen.frame.data();
  seen.source = lcd.frame_buffer;
  seen.valid = true;
  return changed;
}
