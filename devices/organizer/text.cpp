/*
 * Draws characters and single-line strings on the LCD from the ROM font glyphs. Lcd_DrawText
 * splits the bytes into character codes and hands each one to Lcd_DrawChar. Lcd_DrawChar paints
 * every glyph pixel, background included, through Text_DrawGlyphRow.
 */
#include "devices/organizer/text.h"

#include "devices/common/rom_font.h"
#include "devices/organizer/lcd.h"

static void Text_DrawGlyphRow(int16_t x, int16_t y, unsigned char bits, int16_t fg, int16_t bg) {
  // Bit 7 is the leftmost pixel, so bits 0x81 paints fg at x and x + 7 and bg between them.
  for (int16_t i = 0; i < 8; i++)
    Lcd_SetPixel(static_cast<int16_t>(x + i), y, (bits & (0x80 >> i)) ? fg : bg);
}

int16_t Lcd_DrawChar(int16_t x, int16_t y, int16_t code, int16_t fg, int16_t bg) {
  fg &= 0xFF;
  bg &= 0xFF;
  // Only the second byte's top bit picks the wide glyph: bytes B0 A1 give 0xA1B0, which is 16
  // pixels wide.
  bool wide = (code & 0x8000) != 0;
  int16_t advance = wide ? 16 : 8;
  if (x + advance >= LCD_WIDTH) return 0;
  const unsigned char* glyph = wide ? Font_HanziGlyph(code) : Font_AsciiGlyph(code);
  // A missing glyph returns 0, the same as not fitting, so Lcd_DrawText stops there.
  if (!glyph) return 0;
  for (int16_t row = 0; row < 16; row++) {
    int16_t py = static_cast<int16_t>(y + row);
    if (wide) {
      // A wide glyph stores two bytes per row, the left half first.
      Text_DrawGlyphRow(x, py, glyph[2 * row], fg, bg);
      Text_DrawGlyphRow(static_cast<int16_t>(x + 8), py, glyph[2 * row + 1], fg, bg);
    } else {
      Text_DrawGlyphRow(x, py, glyph[row], fg, bg);
    }
  }
  return advance;
}

void Lcd_DrawText(int16_t x, int16_t y, const char* text, int16_t fg, int16_t bg) {
  if (!text) return;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != 0 && *p != '\n' && *p != '\r') {
    int16_t code;
    if (*p < 0x80) {
      code = *p;
      p += 1;
    } else {
      if (p[1] == 0) return;
      // The first byte goes in the low half and the second in the high half, matching the header's
      // code layout.
      code = static_cast<int16_t>(p[0] | (p[1] << 8));
      p += 2;
    }
    int16_t advance = Lcd_DrawChar(x, y, code, fg, bg);
    if (advance == 0) return;
    x = static_cast<int16_t>(x + advance);
  }
}

int16_t Text_Length(const char* text) {
  if (!text) return 0;
  int16_t length = 0;
  while (text[length] != 0) length++;
  return length;
}
