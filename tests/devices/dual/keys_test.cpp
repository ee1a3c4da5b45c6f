// The face-key table and the key picture.
#include <gtest/gtest.h>

#include "devices/dual/dual_keys.h"
#include "devices/dual/key_picture.h"

namespace {

// Each expected key reads as x, y, up_x, up_y, down_x, down_y, width, height, code, in the order
// the checks below compare them. Key 11 sits at y 336, unlike 339 for keys 6 to 10, and is the
// only one of that row not aligned with the rest.
TEST(DualKeys, TellingEntries) {
  struct Case {
    int code;
    DualKey key;
  } cases[] = {
      {0, {52, 304, 0, 0, 0, 18, 42, 17, 0}},
      {5, {337, 304, 215, 0, 215, 18, 42, 17, 5}},
      {6, {108, 339, 1, 37, 1, 60, 22, 22, 6}},
      {7, {165, 339, 23, 37, 23, 60, 22, 22, 7}},
      {10, {294, 339, 89, 37, 89, 60, 22, 22, 10}},
      {11, {351, 336, 111, 37, 111, 60, 22, 22, 11}},
      {12, {23, 373, 4, 86, 3, 85, 33, 25, 12}},
      {21, {374, 373, 355, 86, 354, 85, 33, 25, 21}},
      {23, {62, 407, 43, 120, 42, 119, 33, 25, 23}},
      {51, {374, 475, 355, 188, 354, 187, 33, 25, 51}},
  };
  for (const Case& c : cases) {
    const DualKey k = Dual_KeyOf(c.code);
    EXPECT_EQ(k.x, c.key.x) << c.code;
    EXPECT_EQ(k.y, c.key.y) << c.code;
    EXPECT_EQ(k.up_x, c.key.up_x) << c.code;
    EXPECT_EQ(k.up_y, c.key.up_y) << c.code;
    EXPECT_EQ(k.down_x, c.key.down_x) << c.code;
    EXPECT_EQ(k.down_y, c.key.down_y) << c.code;
    EXPECT_EQ(k.width, c.key.width) << c.code;
    EXPECT_EQ(k.height, c.key.height) << c.code;
    EXPECT_EQ(k.code, c.key.code) << c.code;
  }
}

TEST(DualKeys, KeyboardPressedImageIsOnePixelUpAndLeft) {
  for (int code = 12; code < DUAL_KEY_COUNT; ++code) {
    const DualKey k = Dual_KeyOf(code);
    EXPECT_EQ(k.down_x, k.up_x - 1) << code;
    EXPECT_EQ(k.down_y, k.up_y - 1) << code;
    // The keyboard is 10 keys to a row: code 23 gives column 1 and row 1, so x is 23 + 39 = 62 and
    // y is 373 + 34 = 407, as in the table.
    EXPECT_EQ(k.x, 23 + 39 * ((code - 12) % 10)) << code;
    EXPECT_EQ(k.y, 373 + 34 * ((code - 12) / 10)) << code;
  }
}

TEST(DualKeys, EveryKeyLiesOnTheFaceAndInTheButtonBitmapAndNoneOverlap) {
  for (int a = 0; a < DUAL_KEY_COUNT; ++a) {
    const DualKey k = Dual_KeyOf(a);
    EXPECT_EQ(k.code, a);
    EXPECT_GE(k.x, 0);
    // Faces must lie within the 425 by 531 window; both images of each key must lie within 388 by
    // 213.
    EXPECT_LE(k.x + k.width, 425) << a;
    EXPECT_LE(k.y + k.height, 531) << a;
    for (int ix : {k.up_x, k.down_x}) {
      EXPECT_GE(ix, 0) << a;
      EXPECT_LE(ix + k.width, 388) << a;
    }
    for (int iy : {k.up_y, k.down_y}) {
      EXPECT_GE(iy, 0) << a;
      EXPECT_LE(iy + k.height, 213) << a;
    }
    for (int b = a + 1; b < DUAL_KEY_COUNT; ++b) {
      const DualKey o = Dual_KeyOf(b);
      // Two rectangles are apart when one lies wholly left of, right of, above or below the other;
      // shared edges count as apart.
      const bool apart = k.x + k.width <= o.x || o.x + o.width <= k.x || k.y + k.height <= o.y ||
                         o.y + o.height <= k.y;
      EXPECT_TRUE(apart) << a << " and " << b;
    }
  }
}

TEST(DualKeyPicture, HeaderAndSize) {
  // 678 bytes are the 6 header bytes plus 112 * 48 / 8 = 672 bytes of one-bit pixels.
  EXPECT_EQ(sizeof KeyPicture, 678u);
  // Scan mode 0, one bit per pixel, then width 112 and height 48 as little-endian 16-bit values.
  const uint8_t header[] = {0, 1, 112, 0, 48, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(KeyPicture[i], header[i]) << i;
  int ink = 0;
  for (int i = 6; i < KEY_PICTURE_BYTES; ++i) ink += KeyPicture[i] != 0;
  // More than 50 non-zero bytes only rules out a blank picture.
  EXPECT_GT(ink, 50);
}

}  // namespace
