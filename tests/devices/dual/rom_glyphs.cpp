/*
 * Loads the demos' ROM file once and builds expected 112 x 48 pictures from its glyph bytes.
 * Lookups return pointers into the ROM vector. PutGlyph and PutPicture unpack 1-bit rows with the
 * most significant bit leftmost, and Greeting composes the demo's opening line from those glyphs.
 */
#include "tests/devices/dual/rom_glyphs.h"

#include <fstream>
#include <iterator>

const std::vector<uint8_t>& DemoRom() {
  // Loaded on the first call and kept for the process; a missing file gives an empty vector.
  static const std::vector<uint8_t> rom = [] {
    std::ifstream in(std::string(KIT_BINARY_DIR) + "/Rom", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  return rom;
}

const uint8_t* RomAsciiGlyph(const std::vector<uint8_t>& rom, uint8_t byte) {
  // 16 bytes per 8 x 16 glyph from offset 0, so byte 65 starts at 1040.
  return rom.data() + 16 * byte;
}

const uint8_t* RomHanziGlyph(const std::vector<uint8_t>& rom, uint8_t first, uint8_t second) {
  // 32-byte glyphs from offset 4096, 94 to a row; bytes 0xA2, 0xA3 give 4096 + (94 + 2) x 32 =
  // 7168.
  return rom.data() + 4096 + ((first - 0xA1) * 94 + (second - 0xA1)) * 32;
}

void PutGlyph(MonoPicture& p, int x, int y, int width, const uint8_t* glyph) {
  const int row_bytes = width / 8;
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < width; ++c)
      p.set(x + c, y + r, glyph[r * row_bytes + c / 8] & (0x80 >> (c % 8)));
}

void PutAscii(MonoPicture& p, const std::vector<uint8_t>& rom, int x, int y, const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i)
    PutGlyph(p, x + 8 * int(i), y, 8, RomAsciiGlyph(rom, uint8_t(text[i])));
}

void PutPicture(MonoPicture& p, const uint8_t* image) {
  // Width and height are little-endian 16-bit values in bytes 2..5; rows are padded to whole
  // bytes, so a width of 10 takes 2 bytes a row.
  const int width = image[2] | (image[3] << 8), height = image[4] | (image[5] << 8);
  const int row_bytes = (width + 7) / 8;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p.set(x, y, image[6 + y * row_bytes + x / 8] & (0x80 >> (x % 8)));
}

MonoPicture FromFrameBuffer(const uint8_t* buffer) {
  MonoPicture p;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 112; ++x) p.set(x, y, buffer[y * 14 + x / 8] & (0x80 >> (x % 8)));
  return p;
}

MonoPicture Greeting() {
  MonoPicture want;
  PutAscii(want, DemoRom(), 0, 0, "Tarvo");
  PutGlyph(want, 40, 0, 16, RomHanziGlyph(DemoRom(), 0xD1, 0xDD));
  PutGlyph(want, 56, 0, 16, RomHanziGlyph(DemoRom(), 0xCA, 0xBE));
  PutGlyph(want, 72, 0, 16, RomHanziGlyph(DemoRom(), 0xA3, 0xA1));
  return want;
}
