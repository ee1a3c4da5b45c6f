// The program Tarvo_DUAL run as a process with scripts; what it shows is read
// from its screen captures.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "devices/dual/dual_keys.h"
#include "devices/dual/key_picture.h"
#include "tests/devices/dual/rom_glyphs.h"
#include "tests/support/program_run.h"
#include "tests/tarvo/support.h"

namespace {

const std::string kProgram = std::string(KIT_BINARY_DIR) + "/Tarvo_DUAL";

constexpr uint32_t MAIN_BACKGROUND = 0x8FC25C;  // 143, 194, 92
constexpr uint32_t SUB_BACKGROUND = 0x85B852;   // 133, 184, 82
constexpr uint32_t INK = 0x0C0C0C;              // 12, 12, 12

using Outcome = kit_test::ProgramRun;

// Writes the script to a temporary file with a leading "wait 300" line and runs the program with
// --script naming that file; the path is quoted because it travels inside one command-line string.
Outcome RunDual(const std::string& script) {
  const std::string script_path = TempPath("dual_script.txt");
  std::ofstream(script_path) << "wait 300\n" << script;  // the main sets its handlers first
  return kit_test::run_program({TestFolder(), kProgram, "--script " + kit_test::shell_quote(script_path), ""});
}

// Builds a click script line at the centre of the key's face rectangle; a key at x=100 with width
// 31 is clicked at x=100+15=115, because the division truncates.
std::string Click(int code) {
  const DualKey k = Dual_KeyOf(code);
  return "click " + std::to_string(k.x + k.width / 2) + " " + std::to_string(k.y + k.height / 2) + "\n";
}

// The small display as captured (shown at twice its size) read back into
// pixel values; -1 where a 2 x 2 block is not one of its two colours.
std::vector<int> SubPixels(const Picture& shot) {
  // Every pixel starts at -1, so a block matching neither colour differs from any expected value,
  // since expected values are only 0 or 1.
  std::vector<int> values(112 * 48, -1);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 112; ++x) {
      // Pixel (x, y) of the display is the 2 x 2 block whose top-left corner is at (2x, 2y); pixel
      // (5, 3), for example, reads (10, 6) through (11, 7).
      const uint32_t c = shot.at(2 * x, 2 * y);
      const bool block = shot.at(2 * x + 1, 2 * y) == c && shot.at(2 * x, 2 * y + 1) == c &&
                         shot.at(2 * x + 1, 2 * y + 1) == c;
      if (block && c == INK) values[y * 112 + x] = 1;
      if (block && c == SUB_BACKGROUND) values[y * 112 + x] = 0;
    }
  return values;
}

// Pixels that differ from the expected picture, outside the clock line (rows 20..35).
int Differences(const std::vector<int>& shown, const MonoPicture& want) {
  int n = 0;
  for (int y = 0; y < 48; ++y) {
    // Skipping these 16 rows leaves 32 x 112 = 3584 compared pixels; a -1 in any of them always
    // counts as one difference.
    if (y >= 20 && y < 36) continue;
    for (int x = 0; x < 112; ++x) n += shown[y * 112 + x] != want.at(x, y);
  }
  return n;
}

class DualProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Expected glyphs come from the 1 MiB ROM image, and DemoRom returns an empty vector when the
    // file is unreadable, so this fails before any program run.
    ASSERT_EQ(DemoRom().size(), 1048576u) << "the demos' ROM file is missing";
  }
};

TEST_F(DualProgram, Key23ShowsTheKeyPictureWithItsReport) {
  // Clicks key 23, captures the small display (which comes out at twice its size, 224 x 96) to a
  // PNG, then exits.
  const Outcome o = RunDual(Click(23) + "lcd 2 " + TempPath("key23.png") + "\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture shot = ReadPng(TempPath("key23.png"));
  ASSERT_EQ(shot.width, 224);
  ASSERT_EQ(shot.height, 96);
  MonoPicture want;
  // Expected picture: the key picture from the origin, then "Key23 press" from ROM glyphs at x=16,
  // y=0, one 8 x 16 cell per character.
  PutPicture(want, KeyPicture);
  PutAscii(want, DemoRom(), 16, 0, "Key23 press");
  EXPECT_EQ(Differences(SubPixels(shot), want), 0);
}

TEST_F(DualProgram, TypedLetterAndChineseCharacterEchoTheirGlyphs) {
  const Outcome o = RunDual("type a\nlcd 2 " + TempPath("a.png") + "\ntype 中\nlcd 2 " +
                            TempPath("zhong.png") + "\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  // The greeting stays on screen and the typed glyph replaces its first cell at (0,0): 8 wide for
  // the letter, 16 wide for the two-byte character.
  MonoPicture a = Greeting();
  PutGlyph(a, 0, 0, 8, RomAsciiGlyph(DemoRom(), 'a'));
  EXPECT_EQ(Differences(SubPixels(ReadPng(TempPath("a.png"))), a), 0);
  MonoPicture zhong = Greeting();
  PutGlyph(zhong, 0, 0, 16, RomHanziGlyph(DemoRom(), 0xD6, 0xD0));
  EXPECT_EQ(Differences(SubPixels(ReadPng(TempPath("zhong.png"))), zhong), 0);
}

TEST_F(DualProgram, LargeDisplayShowsOnlyItsBackgroundAroundTheSmallOne) {
  const Outcome o = RunDual(Click(23) + "type W\nwait 1200\nshot " + TempPath("face.png") + "\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture face = ReadPng(TempPath("face.png"));
  ASSERT_EQ(face.width, 425);
  ASSERT_EQ(face.height, 531);
  int outside = 0, other = 0, ink = 0, inside = 0;
  // Scans x 28..299 and y 31..142 (272 x 112 pixels); the small display is the 224 x 96 block at x
  // 67..290, y 35..130 inside that area.
  for (int y = 31; y < 143; ++y)
    for (int x = 28; x < 300; ++x) {
      const uint32_t c = face.at(x, y);
      if (x >= 67 && x < 291 && y >= 35 && y < 131) {
        ++inside;
        if (c == INK) ++ink;
        else if (c != SUB_BACKGROUND) ++other;
      } else {
        ++outside;
        EXPECT_EQ(c, MAIN_BACKGROUND) << x << "," << y;
        // Stops at the first wrong background pixel, so that one misplacement does not log
        // thousands of failures.
        if (c != MAIN_BACKGROUND) return;
      }
    }
  // 272 x 112 - 224 x 96 = 30464 - 21504 = 8960 pixels lie outside the display; this is reached
  // only when no early return happened.
  EXPECT_EQ(outside, 272 * 112 - 224 * 96);
  EXPECT_EQ(other, 0);     // the small display in its two colours only
  EXPECT_GT(ink, 1000);    // with the key report on it
  EXPECT_LT(ink, inside);
}

TEST_F(DualProgram, FaceShowsTheKeysReleasedAndAPressedKeyMovesByOnePixel) {
  const DualKey k = Dual_KeyOf(23);
  // Presses inside key 23 at (k.x+16, k.y+12), captures the window while the key is held, then
  // releases it.
  const Outcome o = RunDual("shot " + TempPath("up.png") + "\ndown " + std::to_string(k.x + 16) + " " +
                            std::to_string(k.y + 12) + "\nshot " + TempPath("down.png") + "\nup " +
                            std::to_string(k.x + 16) + " " + std::to_string(k.y + 12) + "\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture up = ReadPng(TempPath("up.png")), down = ReadPng(TempPath("down.png"));
  ASSERT_EQ(up.width, 425);
  ASSERT_EQ(down.width, 425);
  int moved = 0, differ = 0;
  // Starting at +1 keeps x-1 and y-1 inside the key, so (width-1) x (height-1) pixels each must
  // equal the released image shifted one pixel right and down.
  for (int y = k.y + 1; y < k.y + k.height; ++y)
    for (int x = k.x + 1; x < k.x + k.width; ++x) {
      moved += down.at(x, y) == up.at(x - 1, y - 1);
      differ += down.at(x, y) != up.at(x, y);
    }
  EXPECT_EQ(moved, (k.width - 1) * (k.height - 1));
  // Unshifted differences show the key is not one flat colour, where a shifted copy would match
  // trivially.
  EXPECT_GT(differ, 20);
  EXPECT_EQ(up.at(0, 0), 0u);  // outside the window's shape
}

}  // namespace
