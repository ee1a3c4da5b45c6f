// The device image: a picture's converted data, and the byte layouts of the scan modes.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "tool/convert/conversion_settings.h"

namespace dravik {

inline constexpr int kMaxPictureSide = 800;
inline constexpr size_t kDeviceImageBytes = 640000;  // 800 x 800 at one byte a pixel

// Memory that comes zeroed from the allocator (calloc) and is not cleared again.
// A block as large as a device image is fresh pages, which the system zeroes as
// they are first touched: a small picture costs the pages it uses, not a clear
// of 640,000 bytes.
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t) { std::free(p); }
  // An element made without a value keeps the zero it was allocated with.
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
};
using DeviceBytes = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

// Room for the largest picture, so every layout fits whatever the settings; the
// data beyond device_data_size bytes is zero. Held on the heap: a value of it moves cheaply.
struct DeviceImage {
  DeviceBytes data = DeviceBytes(kDeviceImageBytes);
  uint16_t width = 0;   // size of the picture converted; 0 for none
  uint16_t height = 0;
};

// Bytes of data for a picture; bit 7 of the mode byte is ignored and mode 4 counts as 0.
uint32_t device_data_size(uint8_t scanMode, uint8_t grayBits, uint32_t width, uint32_t height);

// Where a pixel's value lives: its byte and the bit shift of its slot.
struct PixelSlot {
  uint32_t offset;
  unsigned shift;  // the value occupies bits shift .. shift + grayBits - 1
};

inline PixelSlot pixel_slot(unsigned scanMode, unsigned grayBits, uint32_t width, uint32_t height,
                            uint32_t x, uint32_t y) {
  const uint32_t per_byte = 8 / grayBits;
  uint32_t offset, slot;
  switch (scan_mode_traits(scanMode).layout) {
    case ScanVertical:
      offset = x * ((height + per_byte - 1) / per_byte) + y / per_byte;
      slot = y % per_byte;
      break;
    case ScanByteVertical:
      offset = (y / per_byte) * width + x;
      slot = y % per_byte;
      break;
    case ScanByteHorizontal:
      offset = (x / per_byte) * height + y;
      slot = x % per_byte;
      break;
    default:  // row by row
      offset = y * ((width + per_byte - 1) / per_byte) + x / per_byte;
      slot = x % per_byte;
      break;
  }
  return {offset, 8 - (slot + 1) * grayBits};
}

// The layout split into a part that depends on the column and a part that depends
// on the row: offset = column_offset[x] + row_offset[y], shift = column_shift[x] +
// row_shift[y]. Converting and decoding whole pictures use this to avoid dividing
// per pixel.
struct LayoutTables {
  std::array<uint32_t, kMaxPictureSide> column_offset, row_offset;
  std::array<uint8_t, kMaxPictureSide> column_shift, row_shift;
};
// width and height must be at most kMaxPictureSide.
void make_layout_tables(LayoutTables& t, unsigned scanMode, unsigned grayBits, uint32_t width,
                        uint32_t height);

}  // namespace dravik
