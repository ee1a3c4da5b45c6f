#include "tool/convert/device_image.h"

namespace dravik {

uint32_t device_data_size(uint8_t scanMode, uint8_t grayBits, uint32_t width, uint32_t height) {
  if (grayBits != 1 && grayBits != 2 && grayBits != 4 && grayBits != 8) return 0;
  const uint32_t per_byte = 8 / grayBits;
  // Bytes hold pixels of one column: whole columns of ceil(H / P) bytes each.
  if (scan_mode_traits(scanMode).slot_from_row) return width * ((height + per_byte - 1) / per_byte);
  return height * ((width + per_byte - 1) / per_byte);
}

void make_layout_tables(LayoutTables& t, unsigned scanMode, unsigned grayBits, uint32_t width,
                        uint32_t height) {
  // Offsets add up (pixel (0, 0) is always at offset 0); the slot comes from the
  // row or from the column as the mode's table entry says.
  const unsigned mode = scanMode & 0x7F;
  const bool slot_from_row = scan_mode_traits(mode).slot_from_row;
  for (uint32_t x = 0; x < width; ++x) {
    PixelSlot s = pixel_slot(mode, grayBits, width, height, x, 0);
    t.column_offset[x] = s.offset;
    t.column_shift[x] = slot_from_row ? 0 : static_cast<uint8_t>(s.shift);
  }
  for (uint32_t y = 0; y < height; ++y) {
    PixelSlot s = pixel_slot(mode, grayBits, width, height, 0, y);
    t.row_offset[y] = s.offset;
    t.row_shift[y] = slot_from_row ? static_cast<uint8_t>(s.shift) : 0;
  }
}

}  // namespace dravik
