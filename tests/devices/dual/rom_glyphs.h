// Expected pictures of the small display, composed from the ROM file's glyph
// bytes independently of the program's drawing code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// 112 x 48 pixels, 1 = dark.
struct MonoPicture {
  std::vector<uint8_t> on = std::vector<uint8_t>(112 * 48, 0);
  int at(int x, int y) const { return on[size_t(y) * 112 + x]; }
  void set(int x, int y, int v) {
    if (x >= 0 && y >= 0 && x < 112 && y < 48) on[size_t(y) * 112 + x] = uint8_t(v != 0);
  }
};

// The demos' ROM file from the build folder; empty when it cannot be read.
const std::vector<uint8_t>& DemoRom();

// The 8 x 16 glyph of a byte and the 16 x 16 glyph of a GB2312 character
// (its two bytes), as the ROM lays them out.
const uint8_t* RomAsciiGlyph(const std::vector<uint8_t>& rom, uint8_t byte);
const uint8_t* RomHanziGlyph(const std::vector<uint8_t>& rom, uint8_t first, uint8_t second);

// Draws an opaque glyph cell of width 8 or 16.
void PutGlyph(MonoPicture& p, int x, int y, int width, const uint8_t* glyph);
// Draws ASCII text as 8 x 16 cells.
void PutAscii(MonoPicture& p, const std::vector<uint8_t>& rom, int x, int y, const std::string& text);
// The 1-bit rows after a 6-byte header.
void PutPicture(MonoPicture& p, const uint8_t* image);

// The 112 x 48 picture in a frame buffer of 14 bytes a row.
MonoPicture FromFrameBuffer(const uint8_t* buffer);

// The greeting the demo shows at the top of the small display: "Tarvo" and 演示！.
MonoPicture Greeting();
