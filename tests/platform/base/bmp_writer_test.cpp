/*
 * Checks write_bmp_24 and write_bmp_indexed mostly by decoding their output with read_bmp and
 * comparing it with the input. It also checks header offsets, the raw byte layout, refusal of bad
 * arguments, and read_bmp_file on a real file. pattern supplies repeatable pseudo-random pixels,
 * so a swapped row, pixel or channel shows up as a mismatch. The file test works in its own
 * temporary folder and removes it at the end.
 */
#include "platform/base/bmp_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/bmp_reader.h"
#include "tests/platform/base/bmp_fixtures.h"

namespace kit {
namespace {

using bmp_test::Bytes;
using bmp_test::get32;

// Deterministic filler so every pixel differs from its neighbours.
Bytes pattern(size_t n, unsigned seed, unsigned modulo = 256) {
  // A linear congruential step with unsigned wraparound; taking bits 16 and up modulo `modulo`
  // keeps values below a palette size, so modulo must be non-zero.
  Bytes out(n);
  unsigned v = seed;
  for (auto& b : out) {
    v = v * 1103515245u + 12345u;
    b = static_cast<uint8_t>((v >> 16) % modulo);
  }
  return out;
}

TEST(BmpWriter, Rgb24RoundTripsAtEveryRowPadding) {
  for (int width = 1; width <= 5; ++width) {
    const int height = 3;
    const Bytes rgb = pattern(static_cast<size_t>(width) * height * 3, static_cast<unsigned>(width));
    const Bytes file = write_bmp_24(width, height, rgb.data());
    // Rows pad to a multiple of 4 bytes: width 1 gives 3 bytes, (3+3)/4*4 = 4; width 5 gives 15,
    // padded to 16.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54 + stride * height) << width;
    // bfOffBits at offset 10 is 14 + 40 = 54, so no palette precedes the pixels; offset 14 holds
    // the info header size.
    EXPECT_EQ(get32(file, 10), 54u);
    EXPECT_EQ(get32(file, 14), 40u);
    const auto image = read_bmp(file.data(), file.size());
    ASSERT_TRUE(image.has_value()) << width;
    EXPECT_EQ(image->width, width);
    EXPECT_EQ(image->height, height);
    EXPECT_EQ(image->bits_per_pixel, 24);
    EXPECT_EQ(image->rgb, rgb) << width;
  }
}

TEST(BmpWriter, Rgb24StoresRowsBottomUpAsBgr) {
  const Bytes rgb = {1, 2, 3, 4, 5, 6};  // 1x2: top pixel then bottom pixel
  const Bytes file = write_bmp_24(1, 2, rgb.data());
  ASSERT_EQ(file.size(), 54u + 8u);
  // The bottom pixel comes first as BGR 6,5,4 plus one pad byte, then the top pixel 3,2,1 and its
  // pad.
  EXPECT_EQ(Bytes(file.begin() + 54, file.end()), (Bytes{6, 5, 4, 0, 3, 2, 1, 0}));
}

TEST(BmpWriter, IndexedRoundTripsAtEachDepth) {
  struct Case {
    int bpp, width, height;
    size_t palette_size;
  };
  // Each depth is run with a full palette and a partial one. Width 17 at 1 bit spills into a third
  // byte, and width 5 at 4 bits leaves a half-used byte.
  const Case cases[] = {{1, 3, 2, 2}, {1, 17, 3, 2}, {4, 3, 2, 16}, {4, 5, 4, 7}, {8, 3, 2, 256}, {8, 6, 5, 40}};
  for (const Case& c : cases) {
    std::vector<uint32_t> palette;
    const Bytes colours = pattern(c.palette_size * 3, static_cast<unsigned>(c.bpp * 100 + c.width));
    for (size_t i = 0; i < c.palette_size; ++i) {
      // Colours are packed as 0xRRGGBB, the same form read_bmp returns in palette.
      palette.push_back((colours[i * 3] << 16) | (colours[i * 3 + 1] << 8) | colours[i * 3 + 2]);
    }
    const Bytes indices = pattern(static_cast<size_t>(c.width) * c.height, static_cast<unsigned>(c.width),
                                  static_cast<unsigned>(c.palette_size));
    const Bytes file = write_bmp_indexed(c.width, c.height, c.bpp, indices.data(), palette);
    // Offset 46 is biClrUsed, which must equal the palette size given, even 256 at 8 bits.
    EXPECT_EQ(get32(file, 46), c.palette_size) << "clrUsed";
    const auto image = read_bmp(file.data(), file.size());
    ASSERT_TRUE(image.has_value()) << c.bpp << " " << c.width;
    EXPECT_EQ(image->bits_per_pixel, c.bpp);
    EXPECT_EQ(image->indices, indices) << c.bpp << " " << c.width;
    EXPECT_EQ(image->palette, palette);
    EXPECT_EQ(image->rgb, bmp_test::rgb_of(indices, palette));
  }
}

TEST(BmpWriter, IndexedEmptyPaletteWritesOneBlackEntry) {
  const Bytes indices = {0, 0};
  // With an empty palette one black entry is written, so index 0 still resolves and both pixels
  // read 0,0,0.
  const Bytes file = write_bmp_indexed(2, 1, 8, indices.data(), {});
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->palette, std::vector<uint32_t>{0});
  EXPECT_EQ(image->rgb, Bytes(6, 0));
}

TEST(BmpWriter, IndexedDropsBitsAboveTheDepthAndExtraPaletteEntries) {
  // At 4 bits, 0x13 keeps 3 and 0xF2 keeps 2, and the 20 entries are cut to 16.
  const Bytes indices = {0x13, 0xF2};  // 4 bits keep 3 and 2
  const std::vector<uint32_t> palette(20, 0x123456);
  const Bytes file = write_bmp_indexed(2, 1, 4, indices.data(), palette);
  const auto image = read_bmp(file.data(), file.size());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->indices, (Bytes{3, 2}));
  EXPECT_EQ(image->palette.size(), 16u);
}

TEST(BmpWriter, RefusesInvalidArguments) {
  const Bytes px(16, 0);
  EXPECT_TRUE(write_bmp_24(0, 1, px.data()).empty());
  EXPECT_TRUE(write_bmp_24(1, -1, px.data()).empty());
  EXPECT_TRUE(write_bmp_24(1, 1, nullptr).empty());
  // Depths 2 and 24 are refused. The last call, identical apart from depth 8, succeeds, which
  // shows the refusal comes from the depth alone.
  EXPECT_TRUE(write_bmp_indexed(2, 2, 2, px.data(), {0}).empty());
  EXPECT_TRUE(write_bmp_indexed(2, 2, 24, px.data(), {0}).empty());
  EXPECT_TRUE(write_bmp_indexed(-2, 2, 8, px.data(), {0}).empty());
  EXPECT_FALSE(write_bmp_indexed(2, 2, 8, px.data(), {0}).empty());
}

TEST(BmpReadFile, ReadsAWrittenFileAndRefusesMissingOrHugeFiles) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "kit_bmp_read_file";
  std::filesystem::create_directories(dir);
  const Bytes rgb = pattern(4 * 3 * 3, 7);
  const Bytes file = write_bmp_24(4, 3, rgb.data());
  const std::filesystem::path path = dir / "picture.bmp";
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  const auto image = read_bmp_file(path.string());
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->rgb, rgb);

  EXPECT_FALSE(read_bmp_file((dir / "missing.bmp").string()).has_value());
  // A folder path is refused just like a missing file.
  EXPECT_FALSE(read_bmp_file(dir.string()).has_value());

  // Same valid start, but the file is over 256 MiB (sparse, so cheap to make).
  std::filesystem::resize_file(path, (uint64_t{256} << 20) + 1);
  EXPECT_FALSE(read_bmp_file(path.string()).has_value());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kit
