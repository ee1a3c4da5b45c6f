/*
 * Computes glyph addresses inside the ROM image that RomBase points to. The glyph getters return
 * null until the init hook sets RomBase.
 */
#include "devices/common/rom_font.h"

const unsigned char* RomBase = nullptr;

int32_t Font_HanziOffset(int16_t code) {
  int32_t first = static_cast<uint16_t>(code) & 0xFF;
  int32_t second = (static_cast<uint16_t>(code) >> 8) & 0xFF;
  if (first < 0xA1 || first > 0xFE || second < 0xA1 || second > 0xFE) {
    first = 0xA1;
    second = 0xA1;
  }
  // For example, code 0xA2B0 gives first 0xB0 and second 0xA2, so the offset is 4096 + (15 * 94 +
  // 1) * 32 = 49248.
  return FONT_HANZI_OFFSET + ((first - 0xA1) * 94 + (second - 0xA1)) * FONT_HANZI_GLYPH_BYTES;
}

const unsigned char* Font_AsciiGlyph(int16_t code) {
  if (!RomBase) return nullptr;
  // Masking to the low byte keeps the index within the 256 eight-by-sixteen glyphs.
  return RomBase + FONT_ASCII_OFFSET + (code & 0xFF) * FONT_ASCII_GLYPH_BYTES;
}

const unsigned char* Font_HanziGlyph(int16_t code) {
  if (!RomBase) return nullptr;
  return RomBase + Font_HanziOffset(code);
}
