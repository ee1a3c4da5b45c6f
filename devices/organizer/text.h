// Characters and one-line strings from the ROM fonts.
//
// Character code: a one-byte character is its byte (bit 15 clear); a two-byte
// GB2312 character is its first byte plus 256 x its second byte, so bit 15 set
// selects the 16 x 16 glyph.
#pragma once
#include <cstdint>

// Draws one character with its top-left at (x, y): set glyph bits in fg, clear
// bits in bg (a colour above 15 draws nothing). Returns the advance, 8 or 16,
// or 0 when the glyph would reach column 160 (it is then not drawn at all).
int16_t Lcd_DrawChar(int16_t x, int16_t y, int16_t code, int16_t fg, int16_t bg);

// Draws a string up to its terminating zero, a line feed or a carriage return,
// stopping at the first character that does not fit. A byte of 0x80 or more
// starts a two-byte character; a lead byte right before the terminator ends
// the string.
void Lcd_DrawText(int16_t x, int16_t y, const char* text, int16_t fg, int16_t bg);

// Bytes before the terminating zero; 0 for a null pointer.
int16_t Text_Length(const char* text);
