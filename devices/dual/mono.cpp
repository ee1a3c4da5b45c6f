/*
 * Draws into the 1-bit buffer of the small display. Pictures and glyphs go through Mono_DrawBits
 * into Mono_SetPixel, which clips pixel by pixel, so drawings at the edges are cut off instead of
 * writing past SubLcdBuffer. Mono_DrawText builds codes from the text's bytes and advances by each
 * cell's width.
 */
#include "devices/dual/mono.h"

#include "devices/common/rom_font.h"

uint8_t MainLcdBuffer[MAIN_LCD_ROW_BYTES * MAIN_LCD_HEIGHT];
uint8_t SubLcdBuffer[MONO_ROW_BYTES * MONO_HEIGHT];

void Mono_SetPixel(int x, int y, int on) {
  if (x < 0 || y < 0 || x >= MONO_WIDTH || y >= MONO_HEIGHT) return;
  // For example, pixel (10, 2) is byte 1 + 14 * 2 = 29, with bit 0x20.
  uint8_t& byte = SubLcdBuffer[(x >> 3) + MONO_ROW_BYTES * y];
  const uint8_t bit = uint8_t(0x80 >> (x & 7));
  if (on)
    byte |= bit;
  else
    byte &= uint8_t(~bit);
}

void Mono_DrawBits(int x, int y, int width, int height, const uint8_t* data) {
  if (data == nullptr || width <= 0 || height <= 0) return;
  // For example, a width of 12 gives 2 bytes a row. The low 4 bits of the second byte are skipped
  // by the 8 * i + b < width test.
  const int row_bytes = (width + 7) / 8;
  for (int r = 0; r < height; ++r) {
    for (int i = 0; i < row_bytes; ++i) {
      const uint8_t byte = *data++;
      for (int b = 0; b < 8 && 8 * i + b < width; ++b)
        Mono_SetPixel(x + 8 * i + b, y + r, byte & (0x80 >> b));
    }
  }
}

void Mono_DrawImage(int x, int y, const uint8_t* image) {
  if (image == nullptr || image[0] != 0 || image[1] != 1) return;
  // Width and height are stored low byte first; KeyPicture's header gives 112 and 48.
  const int width = image[2] | (image[3] << 8);
  const int height = image[4] | (image[5] << 8);
  Mono_DrawBits(x, y, width, height, image + 6);
}

int Mono_DrawChar(int x, int y, int16_t code) {
  if (code & 0x8000) {
    // Because the test is >=, a two-byte cell at x 96 returns 0 (96 + 16 reaches 112), while at x
    // 95 it is drawn.
    if (x + 16 >= MONO_WIDTH) return 0;
    Mono_DrawBits(x, y, 16, 16, Font_HanziGlyph(code));
    return 16;
  }
  if (x + 8 >= MONO_WIDTH) return 0;
  Mono_DrawBits(x, y, 8, 16, Font_AsciiGlyph(code));
  return 8;
}

void Mono_DrawText(int x, int y, const char* text) {
  const auto* p = reinterpret_cast<const uint8_t*>(text);
  while (*p != 0 && *p != '\n' && *p != '\r') {
    int16_t code = *p++;
    if (code >= 0x80) {
      if (*p == 0) return;  // a lead byte without its trail byte
      // The lead byte goes in bits 0..7 and the trail byte in bits 8..15, the layout
      // Font_HanziOffset expects. For example, bytes B0 A1 make 0xA1B0, so bit 15 comes from the
      // trail byte.
      code = int16_t(code | (*p++ << 8));
    }
    const int advance = Mono_DrawChar(x, y, code);
    // A zero advance ends the text, so nothing after the first character that does not fit is
    // drawn.
    if (advance == 0) return;
    x += advance;
  }
}
