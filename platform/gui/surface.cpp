/*
 * Stores pixels for Surface and implements the free drawing functions over them. A Surface owns a
 * zeroed buffer whose rows are padded to a multiple of 4 bytes. read_raw, write_raw and fill_raw
 * move native 8-, 16-, 24- or 32-bit values in and out of it, and native_of and rgb_from convert
 * between 0x00RRGGBB and each format. SurfaceLock writes are clipped to the surface and are
 * allowed only while the lock is held, which also keeps the thread in a protected region. blit
 * reads and writes the buffers directly, and draw_text renders with Qt into a temporary image,
 * then stamps the covered pixels through a lock.
 */
#include "platform/gui/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/gui/application.h"
#include "platform/thread/stop_guard.h"

namespace plat {

namespace {

// Bytes per pixel; used only with 8, 16, 24 or 32, giving 1 to 4.
int bytes_of(int bits) { return bits / 8; }

// 24-bit pixels are assembled from three bytes, low byte first, since there is no 3-byte word; the
// other sizes use memcpy, so the address need not be aligned for the word type.
uint32_t read_raw(const uint8_t* at, int bits) {
  switch (bits) {
    case 8: return at[0];
    case 16: { uint16_t v; std::memcpy(&v, at, 2); return v; }
    case 24: return at[0] | (at[1] << 8) | (static_cast<uint32_t>(at[2]) << 16);
    default: { uint32_t v; std::memcpy(&v, at, 4); return v; }
  }
}

// Mirrors read_raw; an unsupported bit count writes nothing.
void write_raw(uint8_t* at, int bits, uint32_t value) {
  switch (bits) {
    case 8: at[0] = static_cast<uint8_t>(value); break;
    case 16: { const uint16_t v = static_cast<uint16_t>(value); std::memcpy(at, &v, 2); break; }
    case 24:
      at[0] = static_cast<uint8_t>(value);
      at[1] = static_cast<uint8_t>(value >> 8);
      at[2] = static_cast<uint8_t>(value >> 16);
      break;
    case 32: std::memcpy(at, &value, 4); break;
    default: break;
  }
}

// n pixels of one value from `at` on, as n write_raw calls would store them:
// whole 8-, 16- or 32-bit words where the format has them.
void fill_raw(uint8_t* at, int bits, int n, uint32_t value) {
  switch (bits) {
    case 8: std::memset(at, static_cast<uint8_t>(value), static_cast<size_t>(n)); break;
    case 16: std::fill_n(reinterpret_cast<uint16_t*>(at), n, static_cast<uint16_t>(value)); break;
    case 24:
      // A 24-bit format has no whole word to fill with, so each pixel is stored as three separate
      // bytes.
      for (int i = 0; i < n; ++i, at += 3) write_raw(at, 24, value);
      break;
    case 32: std::fill_n(reinterpret_cast<uint32_t*>(at), n, value); break;
    default: break;
  }
}

uint8_t* zeroed_bytes(size_t size) {
  // calloc takes large blocks straight from the system as zero pages: no
  // clearing pass, and no page touched before it is drawn on.
  auto* bytes = static_cast<uint8_t*>(std::calloc(size, 1));
  // A failed calloc becomes bad_alloc, so a Surface never holds a null buffer; the size is never
  // zero, because the constructor clamps width and height to at least 1.
  if (!bytes) throw std::bad_alloc();
  return bytes;
}

// Keeps the top bits of each channel: 3:3:2 for 8 bits and 5:6:5 for 16. For example, 0xFF8040
// becomes 0xE0|0x10|0x01 = 0xF1 in 8 bits, and 0xF800|0x0400|0x0008 = 0xFC08 in 16 bits.
uint32_t native_of(int bits, uint32_t rgb_value) {
  const uint32_t r = (rgb_value >> 16) & 255, g = (rgb_value >> 8) & 255, b = rgb_value & 255;
  switch (bits) {
    case 8: return (r & 0xE0) | ((g & 0xE0) >> 3) | (b >> 6);
    case 16: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
    default: return rgb_value & 0xFFFFFF;
  }
}

// Widens each channel back to 0 to 255 so that full intensity stays full: 3-bit channels as
// v*255/7, 2-bit blue as v*85, and 5- or 6-bit channels by repeating their top bits. For example,
// 16-bit 0xF800 has r=31, giving (31<<3)|(31>>2) = 255, which is pure red 0xFF0000.
uint32_t rgb_from(int bits, uint32_t native) {
  switch (bits) {
    case 8: {
      const uint32_t r = (native >> 5) & 7, g = (native >> 2) & 7, b = native & 3;
      return rgb(static_cast<int>(r * 255 / 7), static_cast<int>(g * 255 / 7), static_cast<int>(b * 85));
    }
    case 16: {
      const uint32_t r = (native >> 11) & 31, g = (native >> 5) & 63, b = native & 31;
      return rgb(static_cast<int>((r << 3) | (r >> 2)), static_cast<int>((g << 2) | (g >> 4)),
                 static_cast<int>((b << 3) | (b >> 2)));
    }
    default: return native & 0xFFFFFF;
  }
}

// Keeps a rectangle inside (0, 0, width, height).
Rect clipped(Rect r, int width, int height) {
  // The result can be empty when the rectangle lies wholly outside the surface; callers test
  // empty() on it.
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
}

}  // namespace

// Relies on width_, height_, bits_ and pitch_ being declared in that order before data_. The pitch
// rounds each row up to 4 bytes, e.g. width 5 at 24 bits is 15 bytes, and (15+3)&~3 gives 16.
Surface::Surface(int width, int height, int bits_per_pixel)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      bits_(bits_per_pixel == 8 || bits_per_pixel == 16 || bits_per_pixel == 24 ? bits_per_pixel : 32),
      pitch_((width_ * bytes_of(bits_) + 3) & ~3),
      data_(zeroed_bytes(static_cast<size_t>(pitch_) * height_)) {}

uint32_t Surface::pixel(int x, int y) const {
  // Outside the surface the result is 0, which is black in every format.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // The offset is y*pitch + x*bytes per pixel, with the row product taken as size_t so large
  // surfaces do not overflow int.
  return read_raw(data_.get() + static_cast<size_t>(y) * pitch_ + x * bytes_of(bits_), bits_);
}

// At 24 and 32 bits the native value is already 0x00RRGGBB.
uint32_t Surface::pixel_rgb(int x, int y) const { return rgb_from(bits_, pixel(x, y)); }

// Filled a row at a time from each row's start, so the padding bytes after the last pixel are left
// untouched.
void Surface::fill(uint32_t native_value) {
  for (int y = 0; y < height_; ++y)
    fill_raw(data_.get() + static_cast<size_t>(y) * pitch_, bits_, width_, native_value);
}

uint32_t match_color(const Surface& surface, uint32_t rgb_value) {
  return native_of(surface.bits_per_pixel(), rgb_value);
}

uint32_t rgb_of(const Surface& surface, uint32_t native_value) {
  return rgb_from(surface.bits_per_pixel(), native_value);
}

// ---- locking ----

SurfaceLock::SurfaceLock(Surface& surface) {
  // The protected region is entered before the flag is tested. On an already locked surface it is
  // left again at once and surface_ stays null, so ok() is false and the destructor's unlock does
  // nothing.
  enter_protected_region();
  if (surface.locked_) {
    leave_protected_region();
    return;
  }
  // The geometry and address are copied into the lock, so drawing calls read them without going
  // through surface_.
  surface.locked_ = true;
  surface_ = &surface;
  address_ = surface.data_.get();
  pitch_ = surface.pitch_;
  width_ = surface.width_;
  height_ = surface.height_;
  bits_ = surface.bits_;
}

// The moved-from lock keeps its other fields but gets a null surface_, so only the new lock
// unlocks and leaves the protected region, once.
SurfaceLock::SurfaceLock(SurfaceLock&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      address_(other.address_),
      pitch_(other.pitch_),
      width_(other.width_),
      height_(other.height_),
      bits_(other.bits_) {}

SurfaceLock::~SurfaceLock() { unlock(); }

// A second call, or the destructor after an explicit unlock, returns at once because surface_ is
// already null.
void SurfaceLock::unlock() {
  if (!surface_) return;
  surface_->locked_ = false;
  surface_ = nullptr;
  address_ = nullptr;
  leave_protected_region();  // a pending forced stop takes effect here
}

void SurfaceLock::put_pixel(int x, int y, uint32_t value) {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  write_raw(address_ + static_cast<size_t>(y) * pitch_ + x * bytes_of(bits_), bits_, value);
}

void SurfaceLock::horizontal_run(int x, int y, int n, uint32_t value) {
  // The end column is computed in long long and capped at the width, so x+n cannot overflow int; a
  // negative n becomes 0 and nothing is drawn. For example, x=2 and n=5 fill columns 2 to 6.
  fill_rect(Rect{x, y, static_cast<int>(std::min<long long>(static_cast<long long>(x) + std::max(n, 0), width_)), y + 1},
            value);
}

void SurfaceLock::vertical_run(int x, int y, int n, uint32_t value) {
  // The same as horizontal_run, with the end capped at the surface height.
  fill_rect(Rect{x, y, x + 1, static_cast<int>(std::min<long long>(static_cast<long long>(y) + std::max(n, 0), height_))},
            value);
}

// After clipping, each row is one fill_raw call from the clipped left edge, whatever the pixel
// format.
void SurfaceLock::fill_rect(Rect rect, uint32_t value) {
  if (!surface_) return;
  const Rect r = clipped(rect, width_, height_);
  if (r.empty()) return;
  const int bytes = bytes_of(bits_);
  for (int y = r.top; y < r.bottom; ++y)
    fill_raw(address_ + static_cast<size_t>(y) * pitch_ + static_cast<size_t>(r.left) * bytes, bits_,
             r.width(), value);
}

// ---- blits ----

bool blit(Surface& dst, Rect dst_rect, const Surface& src, Rect src_rect, bool use_color_key) {
  // An empty rectangle on either side returns false here, before any scale factor divides by its
  // width or height.
  if (dst_rect.empty() || src_rect.empty()) return false;
  // Copying a surface onto itself goes through a copy of the source part.
  if (&dst == &src) {
    const Rect from = clipped(src_rect, src.width(), src.height());
    if (from.empty()) return false;
    // The copy carries the source's colour key, so the final keyed blit skips the same values.
    Surface copy(from.width(), from.height(), src.bits_per_pixel());
    copy.set_color_key(src.color_key());
    // The copy into the temporary is unkeyed and 1:1, so every pixel arrives, keyed ones included,
    // and keying is left to the final blit.
    blit(copy, Rect::of(0, 0, from.width(), from.height()), src, from);
    const int dw = dst_rect.width(), dh = dst_rect.height();
    // Keep the mapping of the original rectangles: shift the destination by
    // how much the source was clipped, scaled.
    Rect to{dst_rect.left + (from.left - src_rect.left) * dw / src_rect.width(),
            dst_rect.top + (from.top - src_rect.top) * dh / src_rect.height(),
            dst_rect.left + (from.right - src_rect.left) * dw / src_rect.width(),
            dst_rect.top + (from.bottom - src_rect.top) * dh / src_rect.height()};
    // For example, a source with left -10 and width 20 is clipped to left 0; with a destination
    // left of 100 and width 40, the new destination starts at 100 + 10*40/20 = 120.
    return blit(dst, to, copy, Rect::of(0, 0, from.width(), from.height()), use_color_key);
  }

  // Only the destination is clipped here; source rows and columns that fall outside the source
  // surface are skipped below, leaving those destination pixels as they were.
  const Rect out = clipped(dst_rect, dst.width(), dst.height());
  if (out.empty()) return false;
  const int sw = src_rect.width(), sh = src_rect.height();
  const int dw = dst_rect.width(), dh = dst_rect.height();
  const bool same_format = dst.bits_per_pixel() == src.bits_per_pixel();
  const uint32_t key = src.color_key();
  const int db = bytes_of(dst.bits_per_pixel()), sb = bytes_of(src.bits_per_pixel());

  // Source column for every destination column (nearest neighbour).
  std::vector<int> columns(static_cast<size_t>(out.width()));
  // Columns are mapped from the unclipped destination, so clipping does not shift the picture. For
  // example, with sw=10 and dw=20, destination columns 0 and 1 both read source column 0.
  for (int x = out.left; x < out.right; ++x) {
    columns[static_cast<size_t>(x - out.left)] =
        src_rect.left + static_cast<int>((static_cast<long long>(x - dst_rect.left) * sw) / dw);
  }
  bool any = false;
  for (int y = out.top; y < out.bottom; ++y) {
    // Rows are mapped the same way as columns, from the unclipped destination top.
    const int sy = src_rect.top + static_cast<int>((static_cast<long long>(y - dst_rect.top) * sh) / dh);
    if (sy < 0 || sy >= src.height()) continue;
    const uint8_t* src_row = src.bits() + static_cast<size_t>(sy) * src.pitch();
    uint8_t* dst_row = dst.bits() + static_cast<size_t>(y) * dst.pitch();
    // When both surfaces are 32-bit, whole words are copied with no format conversion.
    if (same_format && db == 4) {
      auto* d = reinterpret_cast<uint32_t*>(dst_row);
      const auto* s = reinterpret_cast<const uint32_t*>(src_row);
      const int w = out.width();
      // A single memcpy of the row is possible only with no keying, no horizontal scaling, and the
      // first and last mapped columns inside the source; with sw == dw the mapped columns are
      // consecutive.
      if (!use_color_key && sw == dw && columns[0] >= 0 && columns[w - 1] < src.width()) {
        std::memcpy(d + out.left, s + columns[0], static_cast<size_t>(w) * 4);
        any = true;
        continue;
      }
      for (int i = 0; i < w; ++i) {
        const int sx = columns[static_cast<size_t>(i)];
        if (sx < 0 || sx >= src.width()) continue;
        const uint32_t v = s[sx];
        if (use_color_key && v == key) continue;
        d[out.left + i] = v;
        any = true;
      }
      continue;
    }
    // The general path compares the key against the source's native value, then converts through
    // RGB only when the two formats differ.
    for (int x = out.left; x < out.right; ++x) {
      const int sx = columns[static_cast<size_t>(x - out.left)];
      if (sx < 0 || sx >= src.width()) continue;
      const uint32_t v = read_raw(src_row + sx * sb, src.bits_per_pixel());
      if (use_color_key && v == key) continue;
      write_raw(dst_row + x * db, dst.bits_per_pixel(),
                same_format ? v : native_of(dst.bits_per_pixel(), rgb_from(src.bits_per_pixel(), v)));
      any = true;
    }
  }
  // False when no pixel was written, for example when every mapped source pixel was keyed out or
  // lay outside the source.
  return any;
}

// ---- text ----

void draw_text(Surface& surface, Point origin, const std::string& text, uint32_t rgb_color) {
  // Empty text returns before the application is even created.
  if (text.empty()) return;
  ensure_application();
  const QFont font = QGuiApplication::font();
  const QFontMetrics metrics(font);
  const QString string = QString::fromStdString(text);
  const int width = metrics.horizontalAdvance(string) + 2;
  const int height = metrics.height();
  QImage stamp(width, height, QImage::Format_ARGB32_Premultiplied);
  stamp.fill(Qt::transparent);
  {
    QPainter painter(&stamp);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Drawn at the ascent, so the top row of the stamp is the top of the line and origin is its
    // top-left corner.
    painter.drawText(0, metrics.ascent(), string);
  }
  // Pixels the glyphs cover at least half become the colour; the rest of the
  // surface is left as it was (transparent background).
  const uint32_t value = match_color(surface, rgb_color);
  // The lock is taken only after Qt has rendered; if the surface is already locked, the text is
  // dropped without drawing.
  SurfaceLock lock(surface);
  if (!lock.ok()) return;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(stamp.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      // put_pixel clips, so text running past the surface edge is cut off there.
      if (qAlpha(row[x]) >= 128) lock.put_pixel(origin.x + x, origin.y + y, value);
    }
  }
}

}  // namespace plat
