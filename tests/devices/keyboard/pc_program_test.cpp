// Scripted runs of the program Tarvo_DEMO_PC: pressed and released key
// images, the Enter key's black corner, the 1001 colour changes and the
// endless loop after them, ended by a reset and by the close.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "devices/keyboard/pc.h"
#include "platform/base/files.h"
#include "tests/devices/keyboard/pc_support.h"

namespace {

struct KeyCase {
  int code;
  int x, y;           // a point on the key
  int face_x, face_y;  // the key's rectangle on the face
  int up_x, up_y, down_x, down_y, width, height;
};

const KeyCase kKeys[] = {
    {1, 20, 328, 15, 322, 12, 24, 12, 169, 16, 14},        // Esc
    {0, 285, 388, 258, 363, 10, 134, 49, 134, 39, 31},     // big Enter, its drawn part
    {75, 140, 420, 99, 414, 96, 116, 96, 261, 86, 14},     // Space
    {70, 284, 420, 272, 414, 12, 116, 12, 261, 25, 14},    // right Ctrl, images of 69
    {74, 200, 420, 188, 414, 68, 116, 68, 261, 25, 14},    // right Alt, images of 73
    {103, 433, 378, 426, 363, 423, 65, 423, 210, 16, 31},  // keypad plus
    {106, 386, 420, 369, 414, 366, 116, 366, 261, 35, 14}, // keypad zero
};

// Pixels of the key's rectangle in the shot that differ from the image in the
// button bitmap (black image pixels show the face and are not compared).
int Mismatches(const Picture& shot, const Picture& buttons, const KeyCase& k, bool pressed) {
  const int ix = pressed ? k.down_x : k.up_x, iy = pressed ? k.down_y : k.up_y;
  int wrong = 0, compared = 0;
  for (int y = 0; y < k.height; ++y)
    for (int x = 0; x < k.width; ++x) {
      const uint32_t image = buttons.at(ix + x, iy + y);
      if (image == 0) continue;
      ++compared;
      wrong += shot.at(k.face_x + x, k.face_y + y) != image;
    }
  return compared > 0 ? wrong : -1;
}

TEST(PcProgram, ClickedKeysShowTheirPressedImagesThenTheReleasedOnes) {
  std::string script = "wait 50\n";
  for (const KeyCase& k : kKeys) {
    const std::string xy = std::to_string(k.x) + " " + std::to_string(k.y);
    script += "down " + xy + "\nshot down" + std::to_string(k.code) + ".png\n";
    script += "up " + xy + "\nshot up" + std::to_string(k.code) + ".png\n";
  }
  script += "exit\n";
  const PcOutcome o = RunPcProgram(script);
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture buttons = ReadAsset("IDB_BUTTON");
  ASSERT_EQ(buttons.width, 453);
  ASSERT_EQ(buttons.height, 290);
  for (const KeyCase& k : kKeys) {
    const Picture down = ReadPng(TempPath("down" + std::to_string(k.code) + ".png"));
    const Picture up = ReadPng(TempPath("up" + std::to_string(k.code) + ".png"));
    ASSERT_EQ(down.width, 460) << k.code;
    ASSERT_EQ(up.height, 448) << k.code;
    EXPECT_EQ(Mismatches(down, buttons, k, true), 0) << "key " << k.code << " pressed";
    EXPECT_EQ(Mismatches(up, buttons, k, false), 0) << "key " << k.code << " released";
    // The two images differ, so the comparison above tells them apart.
    EXPECT_GT(Mismatches(down, buttons, k, false), 0) << "key " << k.code;
  }
}

// The face as the program starts: each of the 107 keys shows its released
// image where it sits, before any key was pressed (the right-hand twins
// included, which have no images of their own).
TEST(PcProgram, FirstFrameShowsEveryKeyReleased) {
  const PcOutcome o = RunPcProgram("shot first.png\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture first = ReadPng(TempPath("first.png"));
  const Picture buttons = ReadAsset("IDB_BUTTON");
  ASSERT_EQ(first.width, 460);
  int keys = 0;
  for (int g = 0; g < PC_KEY_GROUP_COUNT; ++g) {
    const PcKeyGroup& group = PcKeyGroups[g];
    for (int i = 0; i < group.count; ++i) {
      const int column = group.columns > 0 ? i % group.columns : i;
      const int row = group.columns > 0 ? i / group.columns : 0;
      const int dx = 19 * column, dy = 17 * row;
      const KeyCase k{group.first_code + i, 0, 0, group.face_x + dx, group.face_y + dy,
                      group.up_x + dx, group.up_y + dy, group.down_x + dx, group.down_y + dy,
                      group.width, group.height};
      EXPECT_EQ(Mismatches(first, buttons, k, false), 0) << "key " << k.code;
      ++keys;
    }
  }
  EXPECT_EQ(keys, PC_KEY_COUNT);
}

bool SameOutsideTheScreen(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height || a.width == 0) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (x >= 70 && x < 390 && y >= 24 && y < 264) continue;
      if (a.at(x, y) != b.at(x, y)) return false;
    }
  return true;
}

TEST(PcProgram, PressOnTheEnterKeysBlackCornerDoesNothing) {
  // (269, 370) and (262, 378) lie in Enter's rectangle, in its black corner,
  // and on no other key.
  const PcOutcome o = RunPcProgram(
      "wait 50\nshot before.png\n"
      "down 269 370\nshot held1.png\nmove 262 378\nshot held2.png\nup 262 378\n"
      "down 262 378\nmove 300 300\nup 300 300\nshot after.png\nexit\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  const Picture before = ReadPng(TempPath("before.png"));
  ASSERT_EQ(before.width, 460);
  for (const char* name : {"held1.png", "held2.png", "after.png"})
    EXPECT_TRUE(SameOutsideTheScreen(before, ReadPng(TempPath(name)))) << name;
}

bool AllColour(const Picture& lcd, int index) {
  if (lcd.width != 320 || lcd.height != 240) return false;
  for (uint32_t p : lcd.pixels)
    if (p != PaletteRgb(index)) return false;
  return true;
}

std::string Clicks(int count) {
  std::string steps;
  for (int i = 0; i < count; ++i) steps += "click 20 328\n";
  return steps;
}

// Every click is an event; the ticks of timer 0 add a few more, which only
// bring the end of the colour changes sooner.
TEST(PcProgram, AfterTheLastChangeOnlyAResetOrTheCloseEndsTheLoop) {
  const std::string script = "wait 50\n" + Clicks(1001) +
                             "lcd 1 last.png\n" + Clicks(3) + "type abc\nlcd 1 still.png\n"
                             "reset\nwait 300\nlcd 1 reset.png\n" + Clicks(3) + "lcd 1 again.png\n" +
                             Clicks(1001) + "lcd 1 last2.png\nexit\n";
  const PcOutcome o = RunPcProgram(script);
  ASSERT_EQ(o.code, 0) << o.errors;  // the close ended the spinning main
  EXPECT_TRUE(AllColour(ReadPng(TempPath("last.png")), 232));
  EXPECT_TRUE(AllColour(ReadPng(TempPath("still.png")), 232));
  EXPECT_TRUE(AllColour(ReadPng(TempPath("reset.png")), 0));
  const Picture again = ReadPng(TempPath("again.png"));
  bool restarted = false;
  for (int index = 2; index <= 4; ++index) restarted = restarted || AllColour(again, index);
  EXPECT_TRUE(restarted) << "three clicks after the reset give colour 2 (3 or 4 with ticks)";
  EXPECT_TRUE(AllColour(ReadPng(TempPath("last2.png")), 232));
}

TEST(PcProgram, PopupMenuResetsAndExits) {
  std::remove(TempPath("never.png").c_str());
  const PcOutcome o = RunPcProgram(
      "wait 50\nclick 20 328\nclick 20 328\nclick 20 328\nlcd 1 before.png\n"
      "rclick 200 100 40015\nwait 300\nlcd 1 reset.png\n"
      "rclick 200 100 40005\nwait 200\nshot never.png\n");
  ASSERT_EQ(o.code, 0) << o.errors;
  EXPECT_FALSE(AllColour(ReadPng(TempPath("before.png")), 0));
  EXPECT_TRUE(AllColour(ReadPng(TempPath("reset.png")), 0));
  EXPECT_FALSE(kit::file_exists(TempPath("never.png")));
}

}  // namespace
