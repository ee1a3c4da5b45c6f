// Broken and hostile bitmaps: each must be refused or decoded without reading
// outside the given bytes. Buffers are cut to their exact size so that a
// sanitizer build catches any stray read.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/bmp_reader.h"
#include "tests/platform/base/bmp_forms.h"

namespace kit {
namespace {

using bmp_test::Bytes;
using bmp_test::Form;
using bmp_test::info_header;
using bmp_test::set32;

// What every decoded image promises, whatever the input.
void expect_consistent(const BmpImage& image, const std::string& what) {
  // ASSERT in a void helper returns only from this helper, so a non-positive size skips the checks
  // below but lets the calling loop go on to its next case.
  ASSERT_GT(image.width, 0) << what;
  ASSERT_GT(image.height, 0) << what;
  // The product is formed in size_t rather than int, so two large positive dimensions are not
  // multiplied in int arithmetic.
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  EXPECT_EQ(image.rgb.size(), pixels * 3) << what;
  if (image.bits_per_pixel <= 8) {
    EXPECT_EQ(image.indices.size(), pixels) << what;
    // A palette never has more entries than the pixel depth can index: at most 2 for 1 bit, 16 for
    // 4 bits, 256 for 8 bits; Bits8ShortPalette keeps just its 2 stored entries.
    EXPECT_LE(image.palette.size(), size_t{1} << image.bits_per_pixel) << what;
  } else {
    EXPECT_TRUE(image.indices.empty()) << what;
    EXPECT_TRUE(image.palette.empty()) << what;
  }
}

std::optional<BmpImage> read_exact(const Bytes& bytes) {
  // A copy of exactly this size, so nothing valid lies beyond its end.
  const Bytes copy(bytes);
  return read_bmp(copy.data(), copy.size());
}

// Every prefix of every valid form, from empty up to one byte short of whole, must either be
// refused or decode within its bytes.
TEST(BmpHostile, TruncatedAtEveryLength) {
  for (const Form& form : bmp_test::all_forms()) {
    for (size_t len = 0; len < form.file.size(); ++len) {
      const std::string what = form.name + " cut at " + std::to_string(len);
      const auto image = read_exact(Bytes(form.file.begin(), form.file.begin() + len));
      // min_size leaves out the final row's padding: for Bits24Padded each row is 9 bytes padded
      // to 12, so the last 3 bytes may be missing and the picture still decodes.
      if (len < form.min_size) {
        EXPECT_FALSE(image.has_value()) << what;
        continue;
      }
      ASSERT_TRUE(image.has_value()) << what;
      expect_consistent(*image, what);
      if (!form.rle) {
        EXPECT_EQ(image->rgb, form.rgb) << what;
        continue;
      }
      // A cut RLE stream stops early, so each pixel is either its expected index or the 0 it
      // starts with.
      for (size_t i = 0; i < image->indices.size(); ++i) {
        EXPECT_TRUE(image->indices[i] == form.indices[i] || image->indices[i] == 0) << what << " pixel " << i;
      }
    }
  }
}

// A valid 2x2 24-bit file to spoil one field at a time.
Bytes base_24() {
  // The 2x2 picture has rows of 6 bytes padded to 8, giving a 70-byte file with fields at offsets
  // 10 (bfOffBits), 14 (header size), 18 (width), 22 (height), 26 (planes), 28 (bits per pixel)
  // and 30 (compression).
  return bmp_test::bmp_file(info_header(40, 2, 2, 24), {}, {}, bmp_test::rows({Bytes(6, 1), Bytes(6, 2)}, 8));
}

// The file is taken by value, so each case spoils its own copy and base_24's bytes stay valid.
Bytes with32(Bytes file, size_t at, uint32_t v) {
  set32(file, at, v);
  return file;
}

// Writes a 16-bit field little-endian, low byte first.
Bytes with16(Bytes file, size_t at, uint16_t v) {
  file[at] = static_cast<uint8_t>(v);
  file[at + 1] = static_cast<uint8_t>(v >> 8);
  return file;
}

// With no masks, bfOffBits defaults to just past the palette.
Bytes header_only(const Bytes& info, const Bytes& pixels, const Bytes& palette = {}) {
  return bmp_test::bmp_file(info, {}, palette, pixels);
}

TEST(BmpHostile, RefusesUnusableHeaders) {
  const Bytes good = base_24();
  ASSERT_TRUE(read_exact(good).has_value());
  const Bytes px16(64, 0);
  const std::vector<uint32_t> pal(16, 0);
  struct Case {
    std::string name;
    Bytes file;
  };
  // Size arithmetic behind the cases: 4097 x 4096 is 16,781,312 pixels, above 16 Mi (16,777,216),
  // while 4096 x 4096 is exactly 16 Mi and fails only for its 64 bytes of data; OffsetOneRowShort
  // starts the pixels 8 bytes (one padded row) late, leaving one of the two rows.
  const Case cases[] = {
      {"NotBM", [&] { Bytes f = good; f[1] = 'A'; return f; }()},
      {"HeaderSize8", with32(good, 14, 8)},
      {"HeaderSize15", with32(good, 14, 15)},
      {"HeaderSize65", with32(good, 14, 65)},
      {"HeaderSize100", with32(good, 14, 100)},
      {"HeaderSize200", with32(good, 14, 200)},
      {"HeaderSizeHuge", with32(good, 14, 0xFFFFFFFF)},
      {"WidthZero", with32(good, 18, 0)},
      {"WidthNegative", with32(good, 18, static_cast<uint32_t>(-3))},
      {"HeightZero", with32(good, 22, 0)},
      {"HeightMostNegative", with32(good, 22, 0x80000000)},
      {"PlanesZero", with16(good, 26, 0)},
      {"PlanesTwo", with16(good, 26, 2)},
      {"Bits0", with16(good, 28, 0)},
      {"Bits2", with16(good, 28, 2)},
      {"Bits7", with16(good, 28, 7)},
      {"Bits64", with16(good, 28, 64)},
      {"Jpeg", with32(good, 30, 4)},
      {"Png", with32(good, 30, 5)},
      {"Compression6", with32(good, 30, 6)},
      {"CompressionHuge", with32(good, 30, 0xFFFFFFFF)},
      {"Bitfields24", with32(good, 30, 3)},
      {"Bitfields8", header_only(info_header(40, 2, 2, 8, 3), px16, bmp_test::palette_bytes(pal))},
      {"Rle8At4Bits", header_only(info_header(40, 2, 2, 4, 1), px16, bmp_test::palette_bytes(pal))},
      {"Rle4At8Bits", header_only(info_header(40, 2, 2, 8, 2), px16, bmp_test::palette_bytes(pal))},
      {"Rle8TopDown", header_only(info_header(40, 2, -2, 8, 1), px16, bmp_test::palette_bytes(pal))},
      {"Rle4TopDown", header_only(info_header(40, 2, -2, 4, 2), px16, bmp_test::palette_bytes(pal))},
      {"Os2Huffman", header_only(info_header(64, 8, 2, 1, 3), px16, bmp_test::palette_bytes({0, 1}))},
      {"Os2Rle24", header_only(info_header(64, 2, 2, 24, 4), px16)},
      {"CoreBits16", header_only(bmp_test::core_header(2, 2, 16), px16)},
      {"CoreBits32", header_only(bmp_test::core_header(2, 2, 32), px16)},
      {"CorePlanes2", header_only(bmp_test::core_header(2, 2, 24, 2), px16)},
      {"CoreWidthZero", header_only(bmp_test::core_header(0, 2, 24), px16)},
      {"MasksNotContiguous",
       bmp_test::bmp_file(info_header(40, 2, 2, 16, 3), bmp_test::masks_bytes(0xF0F0, 0x0F00, 0x000F), {}, px16)},
      {"MasksMissing", bmp_test::bmp_file(info_header(40, 2, 2, 16, 3), {}, {}, {})},
      // Too many pixels, whatever the file holds.
      {"Pixels16MiPlusOne", header_only(info_header(40, 4097, 4096, 24), px16)},
      {"Rle8Pixels16MiPlusOne", header_only(info_header(40, 4097, 4096, 8, 1), {0, 1})},
      {"HugeBoth", header_only(info_header(40, 0x7FFFFFFF, 0x7FFFFFFF, 1), px16)},
      {"HugeTopDown", header_only(info_header(40, 0x7FFFFFFF, -0x7FFFFFFF, 32), px16)},
      // Allowed size, but rows the file does not hold (refused before allocating).
      {"Pixels16MiShortData", header_only(info_header(40, 4096, 4096, 24), px16)},
      {"WideRowShortData", header_only(info_header(40, 1 << 20, 1, 32), px16)},
      // Offsets that lie.
      {"OffsetHuge", with32(good, 10, 0xFFFFFFFF)},
      {"OffsetAtEnd", with32(good, 10, static_cast<uint32_t>(good.size()))},
      {"OffsetOneRowShort", with32(good, 10, 54 + 8)},
      {"Rle8OffsetPastEnd",
       bmp_test::bmp_file(info_header(40, 2, 2, 8, 1, 2), {}, bmp_test::palette_bytes({0, 1}), {0, 1}, 1000)},
      {"Rle8NoStream", bmp_test::bmp_file(info_header(40, 2, 2, 8, 1, 2), {}, bmp_test::palette_bytes({0, 1}), {})},
      {"PaletteCountHugeOffsetZero",
       bmp_test::bmp_file(info_header(40, 1, 1, 24, 0, 0xFFFFFFFF), {}, {}, {1, 2, 3, 0}, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(read_exact(c.file).has_value()) << c.name;
  }
  // A null pointer and a zero length are each refused before any byte is read.
  EXPECT_FALSE(read_bmp(nullptr, 100).has_value());
  EXPECT_FALSE(read_bmp(good.data(), 0).has_value());
}

// The third argument caps the pixel count inclusively: 3 x 3 is 9 pixels, refused at a cap of 8
// and accepted at 9, for both the compressed and the plain file.
TEST(BmpHostile, CallerPixelCapIsExact) {
  // A 3 x 3 RLE picture whose stream is only "end of bitmap": legal, and as
  // cheap to claim as one of 16 Mi pixels, so the cap alone bounds its cost.
  const Bytes rle = bmp_test::bmp_file(info_header(40, 3, 3, 8, 1), {}, bmp_test::palette_bytes({0x123456}), {0, 1});
  // Each 24-bit row of 3 pixels is 9 bytes padded to 12, and there are 3 rows.
  const Bytes plain = bmp_test::bmp_file(info_header(40, 3, 3, 24), {}, {}, Bytes(3 * 12, 0x80));
  for (const Bytes* file : {&rle, &plain}) {
    EXPECT_FALSE(read_bmp(file->data(), file->size(), 8).has_value());
    const auto image = read_bmp(file->data(), file->size(), 9);
    ASSERT_TRUE(image.has_value());
    expect_consistent(*image, "3 x 3 at a cap of 9");
  }
}

// RLE rows are stored bottom first, so in Rle8RunLongerThanRow the run of 255 sevens fills the
// 4-pixel bottom row and is clipped there, end of line moves up, and the run of 2 threes starts
// the top row: 3 3 0 0 then 7 7 7 7.
TEST(BmpHostile, RleRunsPastRowOrImageAreClipped) {
  struct Case {
    std::string name;
    int width, height, bpp;
    Bytes stream;
    Bytes indices;  // top row first
  };
  const Case cases[] = {
      {"Rle8RunLongerThanRow", 4, 2, 8, {0xFF, 7, 0, 0, 2, 3, 0, 1}, {3, 3, 0, 0, 7, 7, 7, 7}},
      {"Rle8AbsoluteLongerThanRow", 4, 2, 8, {0, 6, 1, 2, 3, 4, 5, 6, 1, 9, 0, 0, 1, 8, 0, 1},
       {8, 0, 0, 0, 1, 2, 3, 4}},
      {"Rle8DeltaPastWidthAndHeight", 4, 2, 8, {0, 2, 200, 0, 1, 5, 0, 0, 1, 6, 0, 2, 0, 200, 1, 7},
       {6, 0, 0, 0, 0, 0, 0, 0}},
      {"Rle8EndOfLinesPastHeight", 2, 2, 8, {0, 0, 0, 0, 0, 0, 0, 0, 1, 9}, {0, 0, 0, 0}},
      {"Rle8AbsoluteBeyondStream", 4, 1, 8, {1, 2, 0, 10, 1, 2, 3}, {2, 0, 0, 0}},
      {"Rle8OddTailByte", 4, 1, 8, {1, 5, 7}, {5, 0, 0, 0}},
      {"Rle8DeltaCutShort", 2, 1, 8, {1, 4, 0, 2, 1}, {4, 0}},
      {"Rle8NoEndMarker", 2, 2, 8, {2, 1, 0, 0, 2, 3}, {3, 3, 1, 1}},
      {"Rle4RunLongerThanRow", 3, 2, 4, {9, 0x12, 0, 0, 2, 0x34}, {3, 4, 0, 1, 2, 1}},
      {"Rle4AbsoluteLongerThanRow", 3, 1, 4, {0, 7, 0x12, 0x34, 0x56, 0x70, 0, 1}, {1, 2, 3}},
      {"Rle4AbsoluteBeyondStream", 3, 1, 4, {1, 0x50, 0, 7, 0x12}, {5, 0, 0}},
  };
  std::vector<uint32_t> palette(16);
  // Each index gets its own grey level (1, 17, 33 and so on up to 241), so the rgb check tells
  // every index apart.
  for (uint32_t i = 0; i < 16; ++i) palette[i] = 0x010101 * (i * 16 + 1);
  for (const Case& c : cases) {
    // Compression 1 goes with 8 bits and 2 with 4 bits; RefusesUnusableHeaders refuses the swapped
    // pairings.
    const uint32_t compression = c.bpp == 8 ? 1 : 2;
    // colors_used is 16, matching the 16 palette entries stored.
    const Bytes file = bmp_test::bmp_file(info_header(40, c.width, c.height, static_cast<uint16_t>(c.bpp),
                                                      compression, 16),
                                          {}, bmp_test::palette_bytes(palette), c.stream);
    const auto image = read_exact(file);
    ASSERT_TRUE(image.has_value()) << c.name;
    expect_consistent(*image, c.name);
    EXPECT_EQ(image->indices, c.indices) << c.name;
    EXPECT_EQ(image->rgb, bmp_test::rgb_of(c.indices, palette)) << c.name;
  }
}

TEST(BmpHostile, RleStreamStopsAtSizeImage) {
  // biSizeImage covers only the first run; the second must not be read.
  const std::vector<uint32_t> palette = {0, 0xFFFFFF};
  const Bytes stream = {1, 1, 1, 1, 0, 1};
  // The last argument is biSizeImage 2, which covers the bytes of the first run only, so its
  // single pixel of index 1 is all that is written.
  const Bytes file = bmp_test::bmp_file(info_header(40, 2, 1, 8, 1, 2, {}, 1, 2), {},
                                        bmp_test::palette_bytes(palette), stream);
  const auto image = read_exact(file);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->indices, (Bytes{1, 0}));
}

// The size alone, at any claimed size: what lets a caller refuse a picture too
// large for it before anything is decoded. Headers read_bmp refuses for any
// other reason than their size are refused here too.
TEST(BmpHostile, SizeOfAnyClaim) {
  // read_bmp_size reports the claimed size even where read_bmp would refuse the picture for its
  // pixel count or its short data, as for HugeBoth.
  struct Case {
    std::string name;
    Bytes file;
    int width, height;
  } cases[] = {
      {"Rle8At4096", header_only(info_header(40, 4096, 4096, 8, 1), {0, 1}), 4096, 4096},
      {"Rle8At4097", header_only(info_header(40, 4097, 4096, 8, 1), {0, 1}), 4097, 4096},
      {"Rle4Wide", header_only(info_header(40, 0x7FFFFFFF, 1, 4, 2), {0, 1}), 0x7FFFFFFF, 1},
      {"HugeBoth", header_only(info_header(40, 0x7FFFFFFF, 0x7FFFFFFF, 1), Bytes(16, 0)), 0x7FFFFFFF, 0x7FFFFFFF},
      {"HugeTopDown", header_only(info_header(40, 0x7FFFFFFF, -0x7FFFFFFF, 32), Bytes(16, 0)), 0x7FFFFFFF,
       0x7FFFFFFF},
      {"CoreLargest", header_only(bmp_test::core_header(0xFFFF, 0xFFFF, 24), Bytes(16, 0)), 0xFFFF, 0xFFFF},
      {"Small", base_24(), 2, 2},
  };
  for (const Case& c : cases) {
    const Bytes copy(c.file);
    const auto size = read_bmp_size(copy.data(), copy.size());
    ASSERT_TRUE(size.has_value()) << c.name;
    EXPECT_EQ(size->width, c.width) << c.name;
    EXPECT_EQ(size->height, c.height) << c.name;
  }
  const Bytes good = base_24();
  // Header size 8, zero width, the most negative height, two planes, 7 bits, compression 6 and an
  // out-of-range offset are each refused by the size reader as well.
  for (const Bytes& bad : {with32(good, 14, 8), with32(good, 18, 0), with32(good, 22, 0x80000000), with16(good, 26, 2),
                           with16(good, 28, 7), with32(good, 30, 6), with32(good, 10, 0xFFFFFFFF)}) {
    const Bytes copy(bad);
    EXPECT_FALSE(read_bmp_size(copy.data(), copy.size()).has_value());
  }
  // For every valid form, the size alone agrees with the size of the decoded picture.
  for (const Form& form : bmp_test::all_forms()) {
    const auto image = read_exact(form.file);
    const auto size = read_bmp_size(form.file.data(), form.file.size());
    ASSERT_TRUE(image && size) << form.name;
    EXPECT_EQ(size->width, image->width) << form.name;
    EXPECT_EQ(size->height, image->height) << form.name;
  }
}

// Deterministic mutations of every valid form: single bytes, and 32-bit
// fields set to extreme values. Nothing may crash or break the promises.
TEST(BmpHostile, MutatedFilesAreRefusedOrConsistent) {
  // Values around sign and overflow limits, the 16-bit boundary, and the header sizes 12, 40 and
  // 124, so mutations can land on values the reader treats specially.
  const uint32_t extremes[] = {0, 1, 2, 3, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFF, 0x10000, 12, 40, 124};
  // A fixed seed makes every run apply the same mutations, so a failure reproduces.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low 8 bits are dropped because the low bits of this power-of-two-modulus generator
    // repeat after short periods.
    return seed >> 8;
  };
  for (const Form& form : bmp_test::all_forms()) {
    for (int round = 0; round < 400; ++round) {
      Bytes file = form.file;
      const int changes = 1 + static_cast<int>(next() % 3);
      for (int k = 0; k < changes; ++k) {
        const size_t at = next() % file.size();
        // Half the time a whole 32-bit field is overwritten, but only where 4 bytes fit before the
        // end of the file.
        if (next() % 2 == 0 && at + 4 <= file.size()) {
          set32(file, at, extremes[next() % std::size(extremes)]);
        } else {
          file[at] = static_cast<uint8_t>(next());
        }
      }
      const auto image = read_exact(file);
      // Whether a mutated file is refused is left open; a decoded one need not match the form's
      // picture but must still keep every promise in expect_consistent.
      if (image) expect_consistent(*image, form.name + " round " + std::to_string(round));
    }
  }
}

}  // namespace
}  // namespace kit
