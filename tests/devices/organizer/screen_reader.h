// Test helpers: a ROM whose glyphs can be read back from the screen, and a
// reader that turns drawn text into the string that was drawn.
//
// Every 8 x 16 glyph of code c has row 0 = c and row 1 = 0x55; every 16 x 16
// glyph has row 0 = its two bytes and row 1 = 0xAA 0xAA; all other rows are 0.
#pragma once
#include <string>
#include <vector>

#include "devices/common/rom_font.h"
#include "devices/organizer/lcd.h"

inline void TestRom_Install() {
  static std::vector<unsigned char> rom;
  rom.assign(ROM_SIZE, 0);
  for (int c = 0; c < 256; c++) {
    rom[c * 16 + 0] = static_cast<unsigned char>(c);
    rom[c * 16 + 1] = 0x55;
  }
  for (int first = 0xA1; first <= 0xFE; first++) {
    for (int second = 0xA1; second <= 0xFE; second++) {
      int offset = 4096 + ((first - 0xA1) * 94 + (second - 0xA1)) * 32;
      rom[offset + 0] = static_cast<unsigned char>(first);
      rom[offset + 1] = static_cast<unsigned char>(second);
      rom[offset + 2] = 0xAA;
      rom[offset + 3] = 0xAA;
    }
  }
  RomBase = rom.data();
}

// The 8 pixels from (x, y) as a glyph byte: pixels of value fg are set bits.
inline int Screen_ReadByte(int x, int y, int fg) {
  int bits = 0;
  for (int i = 0; i < 8; i++)
    if (Lcd_GetPixel(static_cast<int16_t>(x + i), static_cast<int16_t>(y)) == fg) bits |= 0x80 >> i;
  return bits;
}

// The text drawn from (x, y) in fg with the test ROM, up to the first cell
// that holds no glyph.
inline std::string Screen_ReadText(int x, int y, int fg = 15) {
  std::string text;
  while (x + 8 <= LCD_WIDTH) {
    int marker = Screen_ReadByte(x, y + 1, fg);
    if (marker == 0x55) {
      text += static_cast<char>(Screen_ReadByte(x, y, fg));
      x += 8;
    } else if (marker == 0xAA && x + 16 <= LCD_WIDTH && Screen_ReadByte(x + 8, y + 1, fg) == 0xAA) {
      text += static_cast<char>(Screen_ReadByte(x, y, fg));
      text += static_cast<char>(Screen_ReadByte(x + 8, y, fg));
      x += 16;
    } else {
      break;
    }
  }
  return text;
}

inline void Lcd_Clear(int value = 0) {
  Lcd_FillRect(0, 0, LCD_WIDTH, LCD_HEIGHT, static_cast<int16_t>(value));
}
