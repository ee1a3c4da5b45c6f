// The golden-picture helper: a match passes, a mismatch fails and saves the
// actual and difference pictures, masks leave pixels out, the switch rewrites.
#include "tests/support/golden_picture.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

kit_test::RgbPicture plain(int width, int height, uint32_t colour) {
  return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), colour)};
}

// Every call inside one test returns the same folder, because scratch_folder names it after the
// running test, so the reference and the saved pictures share it.
std::string folder() { return kit_test::scratch_folder("golden_picture_tests"); }

TEST(GoldenPicture, AMismatchFailsAndSavesTheActualAndTheDifference) {
  ::unsetenv("TARVO_UPDATE_GOLDEN");
  // The test writes the reference itself into scratch, so no committed file is needed.
  const std::string reference = folder() + "/row.png";
  ASSERT_TRUE(kit_test::write_png(plain(4, 3, 0x102030), reference));
  EXPECT_TRUE(kit_test::matches_golden(plain(4, 3, 0x102030), reference, folder()));

  kit_test::RgbPicture actual = plain(4, 3, 0x102030);
  // In a 4-wide picture, index 5 is row 5 / 4 = 1 and column 5 % 4 = 1.
  actual.pixels[5] = 0xFFFFFF;  // (1, 1)
  const auto result = kit_test::matches_golden(actual, reference, folder());
  EXPECT_FALSE(result);
  // Exactly one pixel was changed, so the message must count one.
  EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos) << result.message();
  EXPECT_EQ(kit_test::read_png(folder() + "/row.actual.png"), actual);
  const kit_test::RgbPicture diff = kit_test::read_png(folder() + "/row.diff.png");
  ASSERT_EQ(diff.width, 4);
  // The test expects the changed pixel to be marked pure red in the difference picture and an
  // unchanged pixel in some other colour.
  EXPECT_EQ(diff.at(1, 1), 0xFF0000u);
  EXPECT_NE(diff.at(0, 0), 0xFF0000u);

  // The same pixel inside a mask is left out.
  EXPECT_TRUE(kit_test::matches_golden(actual, reference, folder(), {{1, 1, 1, 1}}));
  // Another size, or no reference at all, fails.
  EXPECT_FALSE(kit_test::matches_golden(plain(3, 3, 0x102030), reference, folder()));
  // With the switch unset, a missing reference is a failure and is not written.
  EXPECT_FALSE(kit_test::matches_golden(actual, folder() + "/missing.png", folder()));
}

// The switch is on only around the first comparison, which passes despite the different colour
// because it rewrites face.png.
TEST(GoldenPicture, TheSwitchRewritesTheReference) {
  const std::string reference = folder() + "/face.png";
  ASSERT_TRUE(kit_test::write_png(plain(2, 2, 0x000000), reference));
  ::setenv("TARVO_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(kit_test::matches_golden(plain(2, 2, 0xABCDEF), reference, folder()));
  ::setenv("TARVO_UPDATE_GOLDEN", "0", 1);
  EXPECT_EQ(kit_test::read_png(reference), plain(2, 2, 0xABCDEF));
  EXPECT_TRUE(kit_test::matches_golden(plain(2, 2, 0xABCDEF), reference, folder()));
  // The old colour now fails, which shows the file was overwritten and not merely skipped.
  EXPECT_FALSE(kit_test::matches_golden(plain(2, 2, 0x000000), reference, folder()));
  ::unsetenv("TARVO_UPDATE_GOLDEN");
}

TEST(GoldenPicture, AComposedExpectationIsSavedBesideTheActualOnAMismatch) {
  EXPECT_TRUE(kit_test::matches_picture(plain(2, 2, 1), plain(2, 2, 1), "same.png", folder()));
  EXPECT_FALSE(kit_test::matches_picture(plain(2, 2, 1), plain(2, 2, 2), "board.png", folder()));
  // The name "board.png" leads to saved files named board.expected.png and board.actual.png.
  EXPECT_EQ(kit_test::read_png(folder() + "/board.expected.png"), plain(2, 2, 2));
  EXPECT_EQ(kit_test::read_png(folder() + "/board.actual.png"), plain(2, 2, 1));
}

}  // namespace
