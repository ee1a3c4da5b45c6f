/*
 * Tests read_bmp first against a table of sample files from bmp_forms, then against hand-built
 * files that probe edge cases. The edge cases are bit-field mask scaling, masks that are stored
 * but not selected, indices past the palette, an oversized clrUsed, RLE pixels that are never
 * written, and a palette ahead of true-colour pixels when bfOffBits is zero. Each case builds the
 * file bytes with the bmp_test helpers and decodes them in memory. It then compares width, height,
 * depth, RGB bytes, indices and palette.
 */
#include "platform/base/bmp_reader.h"

#include <gtest/gtest.h>

#include "tests/platform/base/bmp_forms.h"

namespace kit {
namespace {

using bmp_test::Bytes;
using bmp_test::Form;

class BmpFormTest : public ::testing::TestWithParam<Form> {};

TEST_P(BmpFormTest, DecodesToTheExpectedPicture) {
  const Form& form = GetParam();
  const auto image = read_bmp(form.file.data(), form.file.size());
  // ASSERT rather than EXPECT, so a failed decode stops the case before image is dereferenced.
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, form.width);
  EXPECT_EQ(image->height, form.height);
  EXPECT_EQ(image->bits_per_pixel, form.bpp);
  EXPECT_EQ(image->rgb, form.rgb);
  EXPECT_EQ(image->indices, form.indices);
  EXPECT_EQ(image->palette, form.palette);
}

// Each form's name becomes the test's suffix, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(AllForms, BmpFormTest, ::testing::ValuesIn(bmp_test::all_forms()),
                         [](const ::testing::TestParamInfo<Form>& info) { return info.param.name; });

TEST(BmpReader, ScalesMasksOfAnyWidthTo8Bits) {
  // One pixel per case: 32-bit bit fields in a 40-byte header.
  struct Case {
    uint32_t red, green, blue, pixel;
    uint8_t r, g, b;
  };
  // Traced example for the 4-bit row: pixel 0xA5F gives red field 0xA = 10, scaled 10*255/15 =
  // 170, green 5 gives 85 and blue 0xF gives 255. In the 16-bit row, red 0x80FF keeps 0x80 = 128.
  const Case cases[] = {
      {0x80000000, 0x40000000, 0x20000000, 0xE0000000, 255, 255, 255},  // 1-bit fields
      {0x80000000, 0x40000000, 0x20000000, 0x40000000, 0, 255, 0},
      {0x00000F00, 0x000000F0, 0x0000000F, 0x00000A5F, 170, 85, 255},   // 4-bit fields
      {0xFFFF0000, 0x0000FF00, 0x000000FF, 0x80FF1234, 128, 0x12, 0x34},  // 16-bit red keeps its top byte
      {0x00000000, 0x0000FF00, 0x000000FF, 0xFFFFFFFF, 0, 255, 255},     // empty red mask reads 0
  };
  for (const Case& c : cases) {
    Bytes px;
    bmp_test::put32(px, c.pixel);
    // Compression 3 is BI_BITFIELDS, so the three masks follow the 40-byte header, there is no
    // palette and the one 32-bit pixel is the whole pixel data.
    const Bytes file = bmp_test::bmp_file(bmp_test::info_header(40, 1, 1, 32, 3), bmp_test::masks_bytes(c.red, c.green, c.blue), {}, px);
    const auto image = read_bmp(file.data(), file.size());
    // Streaming the red mask in hex tells which case failed, since they differ there or in the
    // pixel.
    ASSERT_TRUE(image.has_value()) << std::hex << c.red;
    EXPECT_EQ(image->rgb, (Bytes{c.r, c.g, c.b})) << std::hex << c.red << " " << c.pixel;
  }
}

TEST(BmpReader, IgnoresMasksOfV5HeaderWithoutBitfields) {
  // BI_RGB in a V5 header: the default 5-5-5 layout applies, not the stored masks.
  Bytes px;
  // 0x7C00 sets all five 5-5-5 red bits, giving 255,0,0; the stored 5-6-5 masks would instead read
  // partial red and green. The zero word pads the 2-byte row to 4.
  bmp_test::put16(px, 0x7C00);
  bmp_test::put16(px, 0);
  const Bytes file = bmp_test::bmp_file(bmp_test::info_header(124, 1, 1, 16, 0, 0, {0xF800, 0x07E0, 0x001F}), {}, {}, px);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->rgb, (Bytes{255, 0, 0}));
}

TEST(BmpReader, IndexBeyondPaletteIsBlack) {
  // 4 bits with clrUsed 2: index 15 has no entry.
  const std::vector<uint32_t> pal = {0x112233, 0x445566};
  // 0x1F packs two 4-bit pixels, high nibble first: index 1, then index 15.
  const Bytes px = bmp_test::rows({{0x1F}}, 4);
  const Bytes file = bmp_test::bmp_file(bmp_test::info_header(40, 2, 1, 4, 0, 2), {}, bmp_test::palette_bytes(pal), px);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->indices, (Bytes{1, 15}));
  // Index 1 maps to 0x445566, index 15 has no entry and reads black, and the palette reports just
  // the two stored entries.
  EXPECT_EQ(image->rgb, (Bytes{0x44, 0x55, 0x66, 0, 0, 0}));
  EXPECT_EQ(image->palette, pal);
}

TEST(BmpReader, ClrUsedAboveFullSizeKeepsFullPalette) {
  const std::vector<uint32_t> pal = {0x010203, 0x040506};
  // 0x40 is 0100 0000; at 1 bit per pixel, most significant bit first, the two pixels are indices
  // 0 and 1.
  const Bytes px = bmp_test::rows({{0x40}}, 4);
  // clrUsed 9 for a 1-bit file: only 2 entries are meaningful.
  const Bytes file = bmp_test::bmp_file(bmp_test::info_header(40, 2, 1, 1, 0, 9), {}, bmp_test::palette_bytes(pal), px);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->palette, pal);
  EXPECT_EQ(image->indices, (Bytes{0, 1}));
}

TEST(BmpReader, RleUnwrittenPixelsTakePaletteEntryZero) {
  const std::vector<uint32_t> pal = {0x0000FF, 0xFF0000};
  // In RLE8 the pair (1,1) writes one pixel of index 1 and (0,1) ends the bitmap. The first pixel
  // written is the bottom-left of this bottom-up 2x2 image, the third in top-down order.
  const Bytes stream = {1, 1, 0, 1};  // one pixel of index 1, end of bitmap
  const Bytes file = bmp_test::bmp_file(bmp_test::info_header(40, 2, 2, 8, 1, 2), {}, bmp_test::palette_bytes(pal), stream);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->indices, (Bytes{0, 0, 1, 0}));
  // Palette entries are 0xRRGGBB, so index 0 (0x0000FF) gives 0,0,255 and index 1 gives 255,0,0.
  EXPECT_EQ(image->rgb, (Bytes{0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0, 255}));
}

TEST(BmpReader, TrueColourPaletteBeforePixelsIsSkippedWhenOffsetIsZero) {
  // A 24-bit file with clrUsed 2 and bfOffBits 0: pixels start after the 2 entries.
  const Bytes px = bmp_test::rows({{30, 20, 10}}, 4);
  // The final 0 is bfOffBits, so the reader must find the pixels itself after the header and
  // clrUsed*4 palette bytes. The stored BGR 30,20,10 decodes as 10,20,30.
  const Bytes file = bmp_test::bmp_file(bmp_test::info_header(40, 1, 1, 24, 0, 2), {},
                                        bmp_test::palette_bytes({0xAAAAAA, 0xBBBBBB}), px, 0);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->rgb, (Bytes{10, 20, 30}));
  EXPECT_TRUE(image->palette.empty());
  EXPECT_TRUE(image->indices.empty());
}

}  // namespace
}  // namespace kit
