// What a refresh hands to the window: everything the first time, afterwards
// only the rectangles that changed (an LCD whose frame or colours changed, a
// sprite, a key), and always the right picture. The window keeps the picture
// it was given, so being exposed again needs nothing new.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/window.h"
#include "tarvo/src/golden.h"
#include "tarvo/src/script_golden.h"
#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

constexpr int kFaceW = 60, kFaceH = 40;
uint32_t FaceColor(int x, int y) { return plat::rgb(40 + 3 * x, 30 + 5 * y, 100); }

// LCD 1: 13 x 7, 2 bits, byte-vertical bands, at (9, 5). LCD 2: 5 x 3, 1 bit,
// rows, zoomed, at (18, 10): over a corner of LCD 1.
uint8_t g_lcd1[13 * 2];
uint8_t g_lcd2[1 * 3];
const TarvoRect kLcd1 = TarvoRect::of(9, 5, 13, 7);
const TarvoRect kLcd2 = TarvoRect::of(18, 10, 10, 6);

// Sprite: 8 x 6, its top-left pixel black (transparent).
std::string g_sprite_file;
uint32_t SpriteColor(int x, int y) { return x == 0 && y == 0 ? 0 : plat::rgb(200, 10 * x, 20 * y); }

// The face as the device drew it (background and sprites), without the LCDs.
std::vector<uint32_t> g_face;

void DrawSpriteAt(TarvoSurface* sprite, int x, int y) {
  const TarvoRect dest = TarvoRect::of(x, y, 8, 6), source = TarvoRect::of(0, 0, 8, 6);
  Tarvo_DrawSprite(&dest, &source, sprite, 1);
  for (int sy = 0; sy < 6; ++sy)
    for (int sx = 0; sx < 8; ++sx)
      if (SpriteColor(sx, sy) != 0 && x + sx < kFaceW && y + sy < kFaceH)
        g_face[size_t(y + sy) * kFaceW + (x + sx)] = SpriteColor(sx, sy);
}

int Bits(const uint8_t* fb, int bytes_a_row, int depth, int x, int y, bool bands) {
  const int per_byte = 8 / depth;
  const uint8_t byte = bands ? fb[size_t(y / per_byte) * bytes_a_row + x] : fb[size_t(y) * bytes_a_row + x / per_byte];
  const int index = bands ? y % per_byte : x % per_byte;
  return (byte >> (8 - depth * (index + 1))) & ((1 << depth) - 1);
}

// What the window must show: the face, LCD 1 over it, LCD 2 over both.
uint32_t Expected(int x, int y) {
  const TarvoState* t = g_tarvo;
  if (kLcd2.contains({x, y}))
    return t->desc.lcd[1].colors[Bits(g_lcd2, 1, 1, (x - kLcd2.left) / 2, (y - kLcd2.top) / 2, false)];
  if (kLcd1.contains({x, y}))
    return t->desc.lcd[0].colors[Bits(g_lcd1, 13, 2, x - kLcd1.left, y - kLcd1.top, true)];
  return g_face[size_t(y) * kFaceW + x];
}

std::string Describe(const std::vector<TarvoRect>& rects) {
  std::string s;
  for (const TarvoRect& r : rects)
    s += (s.empty() ? "" : " ") + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom);
  return s.empty() ? "none" : s;
}

// Refreshes as the tick does and logs "NAME: RECTS" and, when the window or the
// capture differs from what the device drew, the first differing pixel.
void RefreshAndCheck(const std::string& name, bool log_rects = true) {
  TarvoState* t = g_tarvo;
  t->shared.dirty = 1;
  Refresh();
  ASSERT_TRUE(LockSurfaces());
  const std::string rects = Describe(t->drawing.last_presented);
  UnlockSurfaces();
  if (log_rects) Log(name + ": " + rects);
  TarvoPicture capture;
  CaptureArea(t->desc.face_rect, capture);
  for (int y = 0; y < kFaceH; ++y)
    for (int x = 0; x < kFaceW; ++x) {
      const uint32_t want = Expected(x, y);
      const uint32_t shown = plat::presented_pixel(t->shared.window, {x, y});
      if (shown != want || capture.at(x, y) != want) {
        Log(name + ": pixel " + std::to_string(x) + "," + std::to_string(y) + " shows " +
            std::to_string(shown) + ", captured " + std::to_string(capture.at(x, y)) +
            ", expected " + std::to_string(want));
        return;
      }
    }
}

void RefreshMain() {
  TarvoState* t = g_tarvo;
  // The tick's own first refresh (speed 0) is over once it sleeps again.
  while (t->shared.tick_state != 0 || t->shared.refreshes == 0) plat::sleep_for_ms(1);
  // Whether the tick's first refresh found the window already made is up to
  // the threads: only the picture counts here.
  RefreshAndCheck("first", false);
  RefreshAndCheck("unchanged");
  g_lcd1[3] ^= 0x40;
  RefreshAndCheck("lcd 1");  // LCD 2 lies over it and is drawn again
  g_lcd2[2] ^= 0x08;
  RefreshAndCheck("lcd 2");
  Tarvo_SetLcdColor(1, 250, 0, 0);
  RefreshAndCheck("colour");
  TarvoSurface* sprite = Tarvo_LoadSprite(g_sprite_file.c_str());
  DrawSpriteAt(sprite, 40, 28);
  RefreshAndCheck("sprite");
  DrawSpriteAt(sprite, 56, 36);  // clipped by the face
  RefreshAndCheck("clipped sprite");
  DrawSpriteAt(sprite, 5, 3);  // the LCD stays over its part
  RefreshAndCheck("sprite under lcd 1");
  for (int x = 0; x <= 48; x += 3) DrawSpriteAt(sprite, x, 34);  // 17: one rectangle around them
  RefreshAndCheck("many sprites");
  RefreshAndCheck("after");
  Log("done");
  Tarvo_Exit();
}

TEST(TarvoRefresh, PresentsOnlyWhatChanged) {
  const std::string face = TempPath("refresh_face.bmp");
  WriteBitmap(face, kFaceW, kFaceH, FaceColor);
  g_sprite_file = TempPath("refresh_sprite.bmp");
  WriteBitmap(g_sprite_file, 8, 6, SpriteColor);
  g_face.assign(size_t(kFaceW) * kFaceH, 0);
  for (int y = 0; y < kFaceH; ++y)
    for (int x = 0; x < kFaceW; ++x) g_face[size_t(y) * kFaceW + x] = FaceColor(x, y);
  for (size_t i = 0; i < sizeof g_lcd1; ++i) g_lcd1[i] = uint8_t(i * 37 + 11);
  for (size_t i = 0; i < sizeof g_lcd2; ++i) g_lcd2[i] = uint8_t(i * 101 + 5);
  static std::string face_name;
  face_name = face;
  g_test_init = [] {
    Tarvo_SetWindow(kFaceW, kFaceH, 0, "refresh");
    Tarvo_SetFaceBitmap(face_name.c_str());
    Tarvo_SetMain(RefreshMain);
    Tarvo_SetSpeed(0);
    Tarvo_SetLcd(9, 5, 13, 7, 0, 2, 2, g_lcd1);
    Tarvo_SetLcd2(18, 10, 5, 3, 1, 0, 1, g_lcd2);
  };
  ClearLog();
  ASSERT_EQ(RunScript("wait 20000\nexit\n"), 0);
  const std::vector<std::string> expected = {
      "unchanged: none",
      "lcd 1: 9,5,22,12 18,10,28,16",
      "lcd 2: 18,10,28,16",
      "colour: 9,5,22,12 18,10,28,16",
      "sprite: 40,28,48,34",
      "clipped sprite: 56,36,60,40",
      "sprite under lcd 1: 5,3,13,9 9,5,22,12 18,10,28,16",
      "many sprites: 0,34,56,40",
      "after: none",
      "done",
  };
  EXPECT_EQ(LogLines(), expected);
}

// A key's new picture is presented alone, and shows.
TEST(TarvoRefresh, KeyPictureAlone) {
  static std::string face, buttons;
  face = TempPath("key_face.bmp");
  buttons = TempPath("key_buttons.bmp");
  WriteBitmap(face, kFaceW, kFaceH, FaceColor);
  WriteBitmap(buttons, 20, 10, [](int x, int) -> uint32_t { return x < 10 ? 0x808080u : 0x404040u; });
  g_test_init = [] {
    Tarvo_SetWindow(kFaceW, kFaceH, 0, "key");
    Tarvo_SetFaceBitmap(face.c_str());
    Tarvo_SetButtonBitmap(buttons.c_str());
    Tarvo_SetMain([] {
      for (;;) Tarvo_WaitEvent();
    });
    Tarvo_SetSpeed(0);
    Tarvo_AddKey(30, 20, 0, 0, 10, 0, 10, 10, 5);
  };
  // The first capture waits for the first refresh, which shows everything.
  const std::string before = TempPath("key_up.png"), shot = TempPath("key_down.png");
  ASSERT_EQ(RunScript("shot " + before + "\ndown 34 24\nshot " + shot + "\nexit\n"), 0);
  EXPECT_EQ(Describe(g_tarvo->drawing.last_presented), "30,20,40,30");
  const struct {
    std::string file;
    uint32_t key;
  } shots[] = {{before, 0x808080u}, {shot, 0x404040u}};
  for (const auto& s : shots) {
    const Picture p = ReadPng(s.file);
    ASSERT_EQ(p.width, kFaceW) << s.file;
    for (int y = 0; y < kFaceH; ++y)
      for (int x = 0; x < kFaceW; ++x) {
        const bool on_key = x >= 30 && x < 40 && y >= 20 && y < 30;
        ASSERT_EQ(p.at(x, y), on_key ? s.key : FaceColor(x, y)) << s.file << " " << x << "," << y;
      }
  }
}

}  // namespace
