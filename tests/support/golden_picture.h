// Pictures compared with what a test expects: a committed golden picture, or
// one the test composed. On a mismatch the actual picture and a difference
// picture are saved in the test's scratch folder and named in the failure.
//
// TARVO_UPDATE_GOLDEN=1 (any value but 0; the switch of the simulator's
// golden script steps too) rewrites the committed references from what the
// run shows instead of comparing; the test then passes and says so.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/png_picture.h"

namespace kit_test {

// A rectangle of pixels left out of a comparison.
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// `actual` against the committed picture `reference` (a path from the
// source root, e.g. "tests/devices/tilegame/golden/row.png", or absolute). `name` names
// the saved pictures (NAME.actual.png, NAME.diff.png) in `scratch_folder`.
::testing::AssertionResult matches_golden(const RgbPicture& actual, const std::string& reference,
                                          const std::string& scratch_folder,
                                          const std::vector<PixelRect>& masks = {});

// `actual` against a picture the test composed; on a mismatch the expected
// picture is saved too (NAME.expected.png).
::testing::AssertionResult matches_picture(const RgbPicture& actual, const RgbPicture& expected,
                                           const std::string& name, const std::string& scratch_folder,
                                           const std::vector<PixelRect>& masks = {});

// Whether TARVO_UPDATE_GOLDEN asks for the references to be rewritten.
bool updating_golden();

// Writes a picture as PNG; false on failure.
bool write_png(const RgbPicture& picture, const std::string& path);

}  // namespace kit_test
