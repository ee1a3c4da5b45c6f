// Drawing on the small 1-bit display of the clamshell demo (LCD 2): 112 x 48
// pixels, 14 bytes a row, bit 7 of a byte the leftmost pixel, a set bit dark.
#pragma once
#include <cstdint>

constexpr int MONO_WIDTH = 112;
constexpr int MONO_HEIGHT = 48;
constexpr int MONO_ROW_BYTES = 14;

constexpr int MAIN_LCD_WIDTH = 272;
constexpr int MAIN_LCD_HEIGHT = 112;
constexpr int MAIN_LCD_ROW_BYTES = 34;

// LCD 1 (272 x 112, 1 bit, rows) and LCD 2, read by the simulator at every refresh.
extern uint8_t MainLcdBuffer[MAIN_LCD_ROW_BYTES * MAIN_LCD_HEIGHT];
extern uint8_t SubLcdBuffer[MONO_ROW_BYTES * MONO_HEIGHT];

// Sets (on != 0) or clears one pixel; pixels off the display are ignored.
void Mono_SetPixel(int x, int y, int on);

// Copies a 1-bit picture: `height` rows of (width + 7) / 8 bytes, bit 7 first,
// a clear bit clearing its pixel. Bits past `width` in a row's last byte are
// not drawn. Nothing happens without data.
void Mono_DrawBits(int x, int y, int width, int height, const uint8_t* data);

// Draws a picture with its 6-byte header (scan mode, bits per pixel, width,
// height) when it is a row-by-row 1-bit picture; otherwise nothing.
void Mono_DrawImage(int x, int y, const uint8_t* image);

// Draws one character cell (opaque) and returns its advance: 16 for a two-byte
// code (bit 15 set), 8 for a one-byte code, 0 and nothing drawn when the cell
// would reach the right edge.
int Mono_DrawChar(int x, int y, int16_t code);

// Draws GBK text up to a zero byte, line feed or carriage return, or to the
// first character that no longer fits.
void Mono_DrawText(int x, int y, const char* text);
