// 4-bit gray images: a 6-byte image header (scan mode, gray depth, width and
// height little-endian) followed by rows from the top, each row starting on a
// byte, the left pixel of a byte in its high nibble.
#pragma once
#include <cstdint>

using GrayImage = unsigned char;

constexpr int16_t IMAGE_HEADER_SIZE = 6;

int16_t Image_Width(const GrayImage* image);
int16_t Image_Height(const GrayImage* image);
// 1 for scan mode 0 at 4 bits a pixel, the only kind the screen draws.
int16_t Image_IsDrawable(const GrayImage* image);

// Draws the image opaque with its top-left at (x, y); an odd width also draws
// the row's padding nibble. Images of another kind are skipped.
void Lcd_DrawImage(int16_t x, int16_t y, const GrayImage* image);

// The pressed look: as Lcd_DrawImage, but one pixel of each data byte is drawn
// one level darker (the high nibble where row + byte index is even, else the
// low nibble); a darkened 15 leaves the screen pixel as it was.
void Lcd_DrawImageMarked(int16_t x, int16_t y, const GrayImage* image);
