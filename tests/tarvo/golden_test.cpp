// Golden pictures without a window: the comparison, its masks and difference
// picture, the names beside a reference, and the PNG edge.
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "tarvo/src/golden.h"
#include "tarvo/src/golden_png.h"
#include "tarvo/src/script_golden.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

// Pixels are row-major, and the size_t product keeps large sizes from overflowing int.
TarvoPicture Plain(int width, int height, uint32_t color) {
  return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), color)};
}

// Takes the picture by value and returns a copy with the one pixel at row-major index y * width +
// x replaced.
TarvoPicture With(TarvoPicture p, int x, int y, uint32_t color) {
  p.pixels[size_t(y) * size_t(p.width) + size_t(x)] = color;
  return p;
}

TEST(TarvoGolden, ComparisonTable) {
  const TarvoPicture reference = Plain(8, 6, 0x808080);
  const std::vector<plat::Rect> none;
  // Tolerance is per channel against 0x80. Blue 0x86 is 6 off, beyond 5. Green 0x7B is 5 off,
  // within 5. Red 0x7A is 6 below, beyond 5. Masks are x, y, width, height, so (-5, -5, 6, 6)
  // covers only (0, 0) of the two changed pixels. A size mismatch gives same_size false and
  // differing 0, even at tolerance 255.
  struct Case {
    const char* name;
    TarvoPicture actual;
    int tolerance;
    std::vector<plat::Rect> masks;
    bool same_size;
    long differing;
  } cases[] = {
      {"identical", reference, 0, none, true, 0},
      {"one pixel one step off, no tolerance", With(reference, 3, 2, 0x818080), 0, none, true, 1},
      {"one step within tolerance 1", With(reference, 3, 2, 0x818080), 1, none, true, 0},
      {"blue channel one beyond tolerance", With(reference, 3, 2, 0x808086), 5, none, true, 1},
      {"green channel at tolerance", With(reference, 3, 2, 0x807B80), 5, none, true, 0},
      {"red channel below", With(reference, 0, 0, 0x7A8080), 5, none, true, 1},
      {"two pixels", With(With(reference, 0, 0, 0), 7, 5, 0xFFFFFF), 0, none, true, 2},
      {"masked pixel", With(reference, 3, 2, 0), 0, {plat::Rect::of(2, 1, 2, 2)}, true, 0},
      {"mask beside the pixel", With(reference, 3, 2, 0), 0, {plat::Rect::of(4, 2, 3, 3)}, true, 1},
      {"mask partly outside", With(reference, 7, 5, 0), 0, {plat::Rect::of(6, 4, 10, 10)}, true, 0},
      {"one of two masked", With(With(reference, 0, 0, 0), 7, 5, 0), 0,
       {plat::Rect::of(-5, -5, 6, 6)}, true, 1},
      {"mask wholly outside", With(reference, 3, 2, 0), 0,
       {plat::Rect::of(20, 3, 4, 4), plat::Rect::of(2, 30, 4, 4)}, true, 1},
      {"wider", Plain(9, 6, 0x808080), 0, none, false, 0},
      {"shorter", Plain(8, 5, 0x808080), 255, none, false, 0},
  };
  for (const Case& c : cases) {
    // The actual picture comes first and the reference second; masked pixels are skipped before
    // the tolerance is applied.
    const TarvoComparison r = ComparePictures(c.actual, reference, c.tolerance, c.masks);
    EXPECT_EQ(r.same_size, c.same_size) << c.name;
    EXPECT_EQ(r.differing, c.differing) << c.name;
    // A match needs both equal sizes and no differing pixel.
    EXPECT_EQ(r.matches(), c.same_size && c.differing == 0) << c.name;
  }
}

TEST(TarvoGolden, DifferencePictureMarksDifferingAndMaskedPixels) {
  const TarvoPicture reference = Plain(4, 3, 0x000000);
  const TarvoPicture actual = With(With(reference, 1, 1, 0x00FF00), 3, 2, 0x0000FF);
  const TarvoComparison r =
      ComparePictures(actual, reference, 0, {plat::Rect::of(3, 2, 1, 1)});
  ASSERT_EQ(r.diff.width, 4);
  ASSERT_EQ(r.diff.height, 3);
  EXPECT_EQ(r.diff.at(1, 1), kTarvoDiffDiffering);
  EXPECT_EQ(r.diff.at(3, 2), kTarvoDiffMasked);
  // Equal pixels show the reference faded: never a marker colour.
  EXPECT_NE(r.diff.at(0, 0), kTarvoDiffDiffering);
  EXPECT_NE(r.diff.at(0, 0), kTarvoDiffMasked);
  // Both of these pixels equal the reference, so they show the same faded colour.
  EXPECT_EQ(r.diff.at(0, 0), r.diff.at(2, 0));
  EXPECT_EQ(r.differing, 1);
  // No difference picture between pictures of different sizes.
  EXPECT_TRUE(ComparePictures(Plain(2, 2, 0), reference, 0, {}).diff.pixels.empty());
}

TEST(TarvoGolden, NamesBesideTheReference) {
  EXPECT_EQ(GoldenSibling("menu.png", "actual"), "menu.actual.png");
  // The extension is matched case-insensitively and written as .png. A name without one gets the
  // tag and .png appended, and only the last dot-part is replaced.
  EXPECT_EQ(GoldenSibling("dir/menu.PNG", "diff"), "dir/menu.diff.png");
  EXPECT_EQ(GoldenSibling("menu", "diff"), "menu.diff.png");
  EXPECT_EQ(GoldenSibling("a.b.png", "actual"), "a.b.actual.png");
}

TEST(TarvoGolden, PngRoundTripAndFailedWrites) {
  const TarvoPicture picture = With(With(Plain(5, 4, 0x123456), 4, 3, 0xFEDCBA), 0, 0, 0);
  const std::string path = TempPath("golden_round_trip.png");
  ASSERT_TRUE(WritePicture(path, picture));
  TarvoPicture back;
  ASSERT_TRUE(ReadPicture(path, back));
  EXPECT_EQ(back, picture);
  // A failed write leaves the old file whole.
  EXPECT_FALSE(WritePicture(TempPath("no_such_folder/x.png"), picture));
  // A write of an empty picture is refused, and the earlier file still reads back equal.
  EXPECT_FALSE(WritePicture(path, TarvoPicture{}));
  ASSERT_TRUE(ReadPicture(path, back));
  EXPECT_EQ(back, picture);
  EXPECT_FALSE(ReadPicture(TempPath("missing.png"), back));
}

// The bytes the shot and lcd steps write are a PNG of the same picture.
TEST(TarvoGolden, EncodesPngBytes) {
  const TarvoPicture picture = With(Plain(3, 2, 0x00FF00), 2, 1, 0xABCDEF);
  std::vector<uint8_t> png;
  ASSERT_TRUE(EncodePng(picture, png));
  ASSERT_GT(png.size(), 8u);
  // Checks the 8-byte PNG signature.
  EXPECT_EQ(std::string(png.begin(), png.begin() + 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const std::string path = TempPath("golden_encoded.png");
  ASSERT_TRUE(kit::write_file_atomic(path, png.data(), png.size()));
  TarvoPicture back;
  ASSERT_TRUE(ReadPicture(path, back));
  EXPECT_EQ(back, picture);
  EXPECT_FALSE(EncodePng(TarvoPicture{}, png));
  // A 2 x 2 picture with only 3 pixels is refused, like the empty one.
  EXPECT_FALSE(EncodePng({2, 2, {0, 0, 0}}, png));
}

}  // namespace
