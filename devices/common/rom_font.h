// Glyph addressing in the font area of the ROM image.
//
// The ROM holds 256 glyphs of 8 x 16 pixels at offset 0 (16 bytes each, one
// byte a row, bit 7 leftmost) and the 16 x 16 GB2312 glyphs from offset 4096
// (32 bytes each, two bytes a row), 94 positions per zone from zone 0xA1.
#pragma once
#include <cstdint>

constexpr int32_t ROM_SIZE = 1048576;
constexpr int32_t FONT_ASCII_OFFSET = 0;
constexpr int32_t FONT_HANZI_OFFSET = 4096;
constexpr int32_t FONT_ASCII_GLYPH_BYTES = 16;
constexpr int32_t FONT_HANZI_GLYPH_BYTES = 32;

// Base of the ROM image, set once by the init hook from the simulator's ROM loader.
extern const unsigned char* RomBase;

// Byte offset of the 16 x 16 glyph of a two-byte code (first byte in bits 0..7,
// second byte in bits 8..15). Bytes outside 0xA1..0xFE, which have no place in
// the glyph grid, give the blank glyph of 0xA1A1 so no lookup leaves the font.
int32_t Font_HanziOffset(int16_t code);

// The 8 x 16 glyph of the low byte of code; null while no ROM is loaded.
const unsigned char* Font_AsciiGlyph(int16_t code);

// The 16 x 16 glyph of a two-byte code; null while no ROM is loaded.
const unsigned char* Font_HanziGlyph(int16_t code);
