// Small valid bitmaps in every form the reader accepts, each with the picture
// it must decode to. Shared by the form tests and the hostile-input tests.
#pragma once
#include <string>
#include <vector>

#include "tests/platform/base/bmp_fixtures.h"

namespace kit::bmp_test {

struct Form {
  std::string name;
  Bytes file;
  int width = 0, height = 0, bpp = 0;
  Bytes rgb;                      // expected, top row first
  Bytes indices;                  // expected for 1/4/8 bits
  std::vector<uint32_t> palette;  // expected for 1/4/8 bits
  size_t min_size = 0;            // shorter cuts of the file must be refused
  bool rle = false;               // longer cuts decode partly (unwritten pixels keep index 0)
};

inline Form indexed_form(std::string name, Bytes file, int w, int h, int bpp, Bytes indices,
                         std::vector<uint32_t> palette, size_t min_size) {
  Form f{std::move(name), std::move(file), w, h, bpp, {}, std::move(indices), std::move(palette), min_size, false};
  f.rgb = rgb_of(f.indices, f.palette);
  return f;
}

inline Form true_colour_form(std::string name, Bytes file, int w, int h, int bpp, Bytes rgb,
                             size_t min_size) {
  return Form{std::move(name), std::move(file), w, h, bpp, std::move(rgb), {}, {}, min_size, false};
}

inline std::vector<Form> all_forms() {
  const std::vector<uint32_t> pal16 = {0x102030, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080,
                                       0x400000, 0x004000, 0x000040, 0x404040, 0x111111, 0x222222,
                                       0x333333, 0x444444, 0x555555, 0x666666};
  const std::vector<uint32_t> pal2 = {0x0A0B0C, 0xF0E0D0};
  std::vector<uint32_t> pal256(256);
  for (uint32_t i = 0; i < 256; ++i) pal256[i] = (i << 16) | ((255 - i) << 8) | (i / 2);
  const std::vector<uint32_t> pal4(pal16.begin(), pal16.begin() + 4);

  std::vector<Form> forms;
  auto last_pad = [](size_t stride, size_t row_bytes) { return stride - row_bytes; };

  // 1 bit, 3x2: top row 0 1 1, bottom row 1 0 0.
  {
    Bytes px = rows({{0x60}, {0x80}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 1), {}, palette_bytes(pal2), px);
    forms.push_back(indexed_form("Bits1", f, 3, 2, 1, {0, 1, 1, 1, 0, 0}, pal2, f.size() - last_pad(4, 1)));
  }
  // 4 bits, 3x2, full palette stored with clrUsed 0.
  {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 4), {}, palette_bytes(pal16), px);
    forms.push_back(indexed_form("Bits4", f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal16, f.size() - last_pad(4, 2)));
  }
  // 8 bits, 3x2, full 256-entry palette.
  {
    Bytes px = rows({{0, 200, 255}, {17, 0, 128}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 8), {}, palette_bytes(pal256), px);
    forms.push_back(indexed_form("Bits8", f, 3, 2, 8, {0, 200, 255, 17, 0, 128}, pal256,
                                 f.size() - last_pad(4, 3)));
  }
  // 8 bits with only 2 of 4 used colours stored: indices 2 and 3 show black.
  {
    Bytes px = rows({{0, 1, 2}, {3, 1, 0}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 8, 0, 2), {}, palette_bytes(pal2), px);
    forms.push_back(indexed_form("Bits8ShortPalette", f, 3, 2, 8, {0, 1, 2, 3, 1, 0}, pal2,
                                 f.size() - last_pad(4, 3)));
  }
  // bfOffBits 0: the pixels follow the palette.
  {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 4, 0, 4), {}, palette_bytes(pal4), px, 0);
    forms.push_back(indexed_form("OffsetZero", f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal4, f.size() - 2));
  }
  // bfOffBits pointing into the info header: also the pixels follow the palette.
  {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 4, 0, 4), {}, palette_bytes(pal4), px, 20);
    forms.push_back(indexed_form("OffsetInsideHeader", f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal4, f.size() - 2));
  }
  // bfOffBits past a gap of junk after the palette.
  {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(info_header(40, 3, 2, 4, 0, 4), {}, palette_bytes(pal4), px, std::nullopt,
                       Bytes(6, 0x55));
    forms.push_back(indexed_form("OffsetAfterGap", f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal4, f.size() - 2));
  }
  // 16 bits, default 5-5-5.
  {
    Bytes px;
    for (uint16_t v : {0x4210, 0x7FFF, 0x0000, 0, 0x7C00, 0x03E0, 0x001F, 0}) put16(px, v);
    Bytes f = bmp_file(info_header(40, 3, 2, 16), {}, {}, px);
    forms.push_back(true_colour_form("Bits16Rgb555", f, 3, 2, 16,
                                     {255, 0, 0, 0, 255, 0, 0, 0, 255, 132, 132, 132, 255, 255, 255, 0, 0, 0},
                                     f.size() - 2));
  }
  // 16 bits, 5-6-5 bit fields after a 40-byte header.
  {
    Bytes px;
    for (uint16_t v : {0x8410, 0xFFFF, 0x0000, 0, 0xF800, 0x07E0, 0x001F, 0}) put16(px, v);
    Bytes f = bmp_file(info_header(40, 3, 2, 16, 3), masks_bytes(0xF800, 0x07E0, 0x001F), {}, px);
    forms.push_back(true_colour_form("Bits16Bitfields565", f, 3, 2, 16,
                                     {255, 0, 0, 0, 255, 0, 0, 0, 255, 132, 130, 132, 255, 255, 255, 0, 0, 0},
                                     f.size() - 2));
  }
  // 24 bits, 3 pixels a row: 9 bytes padded to 12.
  {
    Bytes px = rows({{3, 2, 1, 6, 5, 4, 9, 8, 7}, {0xFF, 0, 0x80, 0, 0, 0, 10, 20, 30}}, 12);
    Bytes f = bmp_file(info_header(40, 3, 2, 24), {}, {}, px);
    forms.push_back(true_colour_form("Bits24Padded", f, 3, 2, 24,
                                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 0x80, 0, 0xFF, 0, 0, 0, 30, 20, 10},
                                     f.size() - 3));
  }
  // 24 bits, top-down (negative height).
  {
    Bytes px = rows({{3, 2, 1, 6, 5, 4, 9, 8, 7}, {0xFF, 0, 0x80, 0, 0, 0, 10, 20, 30}}, 12, true);
    Bytes f = bmp_file(info_header(40, 3, -2, 24), {}, {}, px);
    forms.push_back(true_colour_form("Bits24TopDown", f, 3, 2, 24,
                                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 0x80, 0, 0xFF, 0, 0, 0, 30, 20, 10},
                                     f.size() - 3));
  }
  // 32 bits BI_RGB, B G R X with the fourth byte ignored.
  {
    Bytes px = rows({{3, 2, 1, 0xAA, 6, 5, 4, 0xBB}, {9, 8, 7, 0, 0xFF, 0xFF, 0xFF, 0xFF}}, 8);
    Bytes f = bmp_file(info_header(40, 2, 2, 32), {}, {}, px);
    forms.push_back(true_colour_form("Bits32", f, 2, 2, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 255, 255, 255},
                                     f.size()));
  }
  // 32 bits with 10-10-10 bit fields inside a V3 (56-byte) header.
  {
    Bytes px;
    for (uint32_t v : {0x3FF00000u, 0x000FFC00u, 0x000003FFu, 0x20080200u}) put32(px, v);
    Bytes f = bmp_file(info_header(56, 2, -2, 32, 3, 0, {0x3FF00000, 0x000FFC00, 0x000003FF}), {}, {}, px);
    forms.push_back(true_colour_form("Bits32Bitfields101010V3", f, 2, 2, 32,
                                     {255, 0, 0, 0, 255, 0, 0, 0, 255, 128, 128, 128}, f.size()));
  }
  // 16 bits, 5-6-5 fields inside a V5 (124-byte) header.
  {
    Bytes px;
    for (uint16_t v : {0xF800, 0x07E0, 0x001F, 0x0000}) put16(px, v);
    Bytes f = bmp_file(info_header(124, 2, 2, 16, 3, 0, {0xF800, 0x07E0, 0x001F}), {}, {}, px);
    forms.push_back(true_colour_form("V5Bitfields565", f, 2, 2, 16, {0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0},
                                     f.size()));
  }
  // 24 bits in a V4 (108-byte) header; 4 bits in a V2 (52-byte) header.
  {
    Bytes px = rows({{3, 2, 1, 6, 5, 4}, {9, 8, 7, 0, 0, 0}}, 8);
    Bytes f = bmp_file(info_header(108, 2, 2, 24), {}, {}, px);
    forms.push_back(true_colour_form("V4Bits24", f, 2, 2, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}, f.size() - 2));
    Bytes px4 = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f4 = bmp_file(info_header(52, 3, 2, 4, 0, 4), {}, palette_bytes(pal4), px4);
    forms.push_back(indexed_form("V2Bits4", f4, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal4, f4.size() - 2));
  }
  // OS/2 1.x core header, 8 bits, 3-byte palette entries (full 256).
  {
    Bytes px = rows({{0, 200, 255}, {17, 0, 128}}, 4);
    Bytes f = bmp_file(core_header(3, 2, 8), {}, palette_bytes(pal256, true), px);
    forms.push_back(indexed_form("Os2CoreBits8", f, 3, 2, 8, {0, 200, 255, 17, 0, 128}, pal256, f.size() - 1));
  }
  // OS/2 1.x core header, 4 bits, palette cut short by bfOffBits (4 of 16 entries).
  {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(core_header(3, 2, 4), {}, palette_bytes(pal4, true), px);
    forms.push_back(indexed_form("Os2CoreShortPalette", f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal4, f.size() - 2));
  }
  // OS/2 2.x full 64-byte header and a shortened 16-byte one, 4 bits.
  for (uint32_t size : {64u, 16u}) {
    Bytes px = rows({{0x01, 0x20}, {0x30, 0x10}}, 4);
    Bytes f = bmp_file(info_header(size, 3, 2, 4), {}, palette_bytes(pal16), px);
    forms.push_back(indexed_form("Os2V2Header" + std::to_string(size), f, 3, 2, 4, {0, 1, 2, 3, 0, 1}, pal16,
                                 f.size() - 2));
  }
  // RLE8, 4x3: encoded run, end of line, absolute run with its pad byte, delta, end of bitmap.
  {
    const Bytes stream = {2, 5, 0, 0, 0, 3, 7, 8, 9, 0, 0, 2, 0, 1, 1, 4, 0, 1};
    Bytes info = info_header(40, 4, 3, 8, 1, 10, {}, 1, static_cast<uint32_t>(stream.size()));
    const std::vector<uint32_t> pal10(pal16.begin(), pal16.begin() + 10);
    Bytes f = bmp_file(info, {}, palette_bytes(pal10), stream);
    forms.push_back(indexed_form("Rle8", f, 4, 3, 8, {0, 0, 0, 4, 7, 8, 9, 0, 5, 5, 0, 0}, pal10,
                                 f.size() - stream.size() + 1));
    forms.back().rle = true;
  }
  // RLE4, 5x3: encoded nibble pairs, absolute run of 5 nibbles (3 bytes + pad), delta.
  {
    const Bytes stream = {3, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 0, 2, 2, 0, 2, 0x89, 0, 1};
    Bytes f = bmp_file(info_header(40, 5, 3, 4, 2), {}, palette_bytes(pal16), stream);
    forms.push_back(indexed_form("Rle4", f, 5, 3, 4, {0, 0, 8, 9, 0, 3, 4, 5, 6, 7, 1, 2, 1, 0, 0}, pal16,
                                 f.size() - stream.size() + 1));
    forms.back().rle = true;
  }
  return forms;
}

}  // namespace kit::bmp_test
