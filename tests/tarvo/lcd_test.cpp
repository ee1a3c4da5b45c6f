// Frame-buffer formats, colour tables, zoom, two LCDs and the blit queue.
#include <gtest/gtest.h>

#include <cstring>

#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

// Only size, scan mode, depth and frame buffer are set; every other field stays value-initialised,
// so the PixelValue checks below compare raw colour indexes, not looked-up colours.
TarvoLcd MakeLcd(int w, int h, int mode, int depth, uint8_t* fb) {
  TarvoLcd lcd{};
  lcd.width = w;
  lcd.height = h;
  lcd.scan_mode = mode;
  lcd.depth = depth;
  lcd.frame_buffer = fb;
  return lcd;
}

// Each case sets one byte and reads one pixel. For 1-bit rows of width 10, a row takes 2 bytes, so
// pixel (9,0) is byte 1, bit 7-1=6, which is 0x40. For bands, rows go 8 to a byte: row 11 of
// column 1 is byte 4+1=5, bit 7-3=4, which is 0x10. For 2-bit columns of height 6, 0xB0 in byte 1
// gives row 4 the value 10b=2 and row 5 the value 11b=3.
TEST(TarvoFrameBuffer, FormatTable) {
  struct Case {
    const char* what;
    int w, h, mode, depth;
    size_t byte;
    uint8_t value;  // written into that byte
    int x, y;       // the pixel that shows it
    uint32_t expect;
  } cases[] = {
      {"1 bit rows, W 10: pixel (9,0) is bit 6 of byte 1", 10, 2, 0, 1, 1, 0x40, 9, 0, 1},
      {"1 bit rows, W 10: row 1 starts at byte 2", 10, 2, 0, 1, 2, 0x80, 0, 1, 1},
      {"1 bit bands, W 4 H 12: row 0 is bit 7 of byte 0", 4, 12, 2, 1, 0, 0x80, 0, 0, 1},
      {"1 bit bands, W 4 H 12: row 7 of column 3 is bit 0 of byte 3", 4, 12, 2, 1, 3, 0x01, 3, 7, 1},
      {"1 bit bands, W 4 H 12: row 8 is bit 7 of byte 4", 4, 12, 2, 1, 4, 0x80, 0, 8, 1},
      {"1 bit bands, W 4 H 12: row 11 of column 1 is bit 4 of byte 5", 4, 12, 2, 1, 5, 0x10, 1, 11, 1},
      {"2 bit columns, H 6: rows 4 and 5 in the second byte", 3, 6, 1, 2, 1, 0xB0, 0, 4, 2},
      {"2 bit columns, H 6: row 5", 3, 6, 1, 2, 1, 0xB0, 0, 5, 3},
      {"2 bit columns, H 6: column 1 starts at byte 2", 3, 6, 1, 2, 2, 0x40, 1, 0, 1},
      {"4 bit rows: 0x0F gives pixel 0 white", 4, 1, 0, 4, 0, 0x0F, 0, 0, 0},
      {"4 bit rows: 0x0F gives pixel 1 black", 4, 1, 0, 4, 0, 0x0F, 1, 0, 15},
      {"8 bit rows: row after row", 3, 2, 0, 8, 4, 77, 1, 1, 77},
      {"8 bit mode 1: column after column", 3, 2, 1, 8, 3, 77, 1, 1, 77},
      {"8 bit mode 2: column after column like mode 1", 3, 2, 2, 8, 3, 77, 1, 1, 77},
      {"8 bit mode 5: column after column", 3, 2, 5, 8, 1, 9, 0, 1, 9},
      {"4 bit columns", 2, 3, 1, 4, 1, 0xA0, 0, 2, 10},
  };
  // A fresh zeroed buffer per case means the one written byte is the only set bits, so any other
  // pixel would read 0.
  for (const Case& c : cases) {
    uint8_t fb[64] = {};
    fb[c.byte] = c.value;
    TarvoLcd lcd = MakeLcd(c.w, c.h, c.mode, c.depth, fb);
    EXPECT_EQ(PixelValue(lcd, c.x, c.y), c.expect) << c.what;
  }
}

// Every byte is 0xFF, so a 0 here shows that scan mode 3 and depths 3 and 16 are not read at all.
TEST(TarvoFrameBuffer, UnknownModesAndDepthsShowNothing) {
  uint8_t fb[16];
  std::memset(fb, 0xFF, sizeof fb);
  EXPECT_EQ(PixelValue(MakeLcd(4, 4, 3, 1, fb), 0, 0), 0u);
  EXPECT_EQ(PixelValue(MakeLcd(4, 4, 0, 3, fb), 0, 0), 0u);
  EXPECT_EQ(PixelValue(MakeLcd(4, 4, 0, 16, fb), 0, 0), 0u);
}

// 8 x 8 bytes is enough for an 8-bit 8 x 8 LCD; the tests here let both LCDs share this one
// buffer.
uint8_t g_lcd2[8 * 8];

void WaitingMain() {
  for (;;) Tarvo_WaitEvent();
}

// The 4-bit LCD gets a grey ramp of 16 steps from white to black, and the 2-bit one gets four.
// Index 3 still holding the ramp grey shows that the early setter was ignored.
TEST(TarvoColors, DefaultRampsAndIgnoredSetters) {
  g_test_init = [] {
    Tarvo_SetWindow(80, 60, 1, "colours");
    Tarvo_SetMain(WaitingMain);
    Tarvo_SetLcd(0, 0, 8, 8, 0, 0, 4, g_lcd2);
    Tarvo_SetLcd2(20, 0, 8, 8, 0, 0, 2, g_lcd2);
    Tarvo_SetLcdColor(3, 1, 2, 3);  // before the window: nothing
  };
  ASSERT_EQ(RunScript("exit\n"), 0);
  const TarvoLcd& four = g_tarvo->desc.lcd[0];
  for (int i = 0; i < 16; ++i) {
    // For example, i=1 gives 255-17=238, so 0xEEEEEE; i=15 gives 0, black.
    const uint32_t g = uint32_t(255 - 17 * i);
    EXPECT_EQ(four.colors[i], (g << 16) | (g << 8) | g) << i;
  }
  const uint32_t two[4] = {0xFFFFFF, 0xAAAAAA, 0x555555, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g_tarvo->desc.lcd[1].colors[i], two[i]) << i;
}

// The device main sets colours at run time; indexes outside 0..255 change nothing.
void ColourMain() {
  // A snapshot of all 256 entries lets the two out-of-range calls be checked as changing nothing
  // at all.
  uint32_t before[256];
  std::memcpy(before, g_tarvo->desc.lcd[0].colors, sizeof before);
  Tarvo_SetLcdColor(256, 1, 2, 3);
  Tarvo_SetLcdColor(-1, 1, 2, 3);
  Log(std::memcmp(before, g_tarvo->desc.lcd[0].colors, sizeof before) == 0 ? "unchanged"
                                                                           : "changed");
  Tarvo_SetLcdColor(1, 0x1FF, 0x80, 0x40);  // low 8 bits of each
  // Only LCD 2's table is touched here; the test also checks that LCD 1's entry 255 keeps its
  // default of 0.
  Tarvo_SetLcd2Color(255, 10, 20, 30);
  Log("set");
  for (;;) Tarvo_WaitEvent();
}

TEST(TarvoColors, SettersAtRunTime) {
  ClearLog();
  g_test_init = [] {
    Tarvo_SetWindow(80, 60, 1, "colours");
    Tarvo_SetMain(ColourMain);
    Tarvo_SetLcd(0, 0, 8, 8, 0, 0, 8, g_lcd2);
    Tarvo_SetLcd2(20, 0, 8, 8, 0, 0, 8, g_lcd2);
  };
  // The wait gives the device main time to run its setters before the script exits.
  ASSERT_EQ(RunScript("wait 50\nexit\n"), 0);
  EXPECT_EQ(CountLines("unchanged"), 1);
  ASSERT_EQ(CountLines("set"), 1);
  EXPECT_EQ(g_tarvo->desc.lcd[0].colors[1], 0xFF8040u);
  EXPECT_EQ(g_tarvo->desc.lcd[1].colors[255], 0x0A141Eu);
  EXPECT_EQ(g_tarvo->desc.lcd[0].colors[255], 0u);
}

// The fifth argument of 1 zooms the LCD 2x, so the 112 x 48 capture comes out 224 x 96.
TEST(TarvoLcd, ZoomedLcdCapture) {
  // 1-bit 112 x 48 zoomed: pixel (111, 47) black covers four face pixels.
  static uint8_t fb[112 / 8 * 48];
  std::memset(fb, 0, sizeof fb);
  // A row takes 112/8=14 bytes, so byte 13 of row 47, bit 0, is pixel x=13*8+7=111. Zoomed, it
  // covers x 222..223 and y 94..95.
  fb[47 * 14 + 13] = 0x01;
  g_test_init = [] {
    Tarvo_SetWindow(240, 110, 1, "zoom");
    Tarvo_SetMain(WaitingMain);
    Tarvo_SetLcd(4, 6, 112, 48, 1, 0, 1, fb);
  };
  const std::string lcd = TempPath("zoom_lcd.png"), shot = TempPath("zoom_face.png");
  ASSERT_EQ(RunScript("lcd 1 " + lcd + "\nshot " + shot + "\nexit\n"), 0);
  Picture p = ReadPng(lcd);
  ASSERT_EQ(p.width, 224);
  ASSERT_EQ(p.height, 96);
  for (int y = 94; y < 96; ++y)
    for (int x = 222; x < 224; ++x) EXPECT_EQ(p.at(x, y), 0u);
  EXPECT_EQ(p.at(221, 95), 0xFFFFFFu);
  EXPECT_EQ(p.at(223, 93), 0xFFFFFFu);
  Picture face = ReadPng(shot);
  ASSERT_EQ(face.width, 240);
  // The face shot places the LCD at its offset (4,6), so the same black block appears shifted by
  // that much.
  EXPECT_EQ(face.at(4 + 223, 6 + 95), 0u);
  EXPECT_EQ(face.at(4 + 221, 6 + 95), 0xFFFFFFu);
}

// LCD 2 spans x 10..17 and y 6..9. The second shot, taken after the wait, checks that the order
// still holds after later refreshes.
TEST(TarvoLcd, SecondLcdCoversTheFirst) {
  static uint8_t big[32 * 16];  // 8-bit, all 0 = white
  static uint8_t small[8 * 4];  // 8-bit, all 255 = black
  std::memset(big, 0, sizeof big);
  std::memset(small, 255, sizeof small);
  g_test_init = [] {
    Tarvo_SetWindow(60, 40, 1, "two");
    Tarvo_SetMain(WaitingMain);
    Tarvo_SetLcd(2, 2, 32, 16, 0, 0, 8, big);
    Tarvo_SetLcd2(10, 6, 8, 4, 0, 0, 8, small);
  };
  const std::string first = TempPath("two_1.png"), again = TempPath("two_2.png");
  ASSERT_EQ(RunScript("shot " + first + "\nwait 120\nshot " + again + "\nexit\n"), 0);
  for (const std::string& file : {first, again}) {
    Picture p = ReadPng(file);
    ASSERT_EQ(p.width, 60) << file;
    EXPECT_EQ(p.at(10, 6), 0u);      // LCD 2 on top
    EXPECT_EQ(p.at(17, 9), 0u);
    EXPECT_EQ(p.at(9, 6), 0xFFFFFFu);  // LCD 1 around it
    EXPECT_EQ(p.at(18, 9), 0xFFFFFFu);
  }
}

// A fresh state starts with an empty queue. The queue keeps 15 entries, and the 16th push drops
// the oldest; TakeBlit then returns them in order, so the dest->left values run from 1 to 15.
TEST(TarvoBlitQueue, SixteenQueuedGiveFifteen) {
  delete g_tarvo;
  g_tarvo = new TarvoState;
  TarvoRect rects[16];
  for (int i = 0; i < 16; ++i) {
    rects[i] = TarvoRect::of(i, 0, 1, 1);
    QueueBlit({&rects[i], nullptr, &rects[i], nullptr, 1});
  }
  std::vector<int> taken;
  TarvoBlit b;
  while (TakeBlit(b)) taken.push_back(b.dest->left);
  ASSERT_EQ(taken.size(), 15u);
  EXPECT_EQ(taken.front(), 1);  // the oldest was dropped
  EXPECT_EQ(taken.back(), 15);
}

}  // namespace
