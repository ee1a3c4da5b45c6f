// Face keys, key and character latches, character assembly, the pen area.
#include <gtest/gtest.h>

#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

// Button bitmap: key images 10 x 10; the released image of key A (at 0,0) has
// a black top-left 3 x 3 corner, which is neither drawn nor clickable.
std::string g_buttons;

void MakeButtons() {
  g_buttons = TempPath("tarvo_buttons.bmp");
  WriteBitmap(g_buttons, 40, 10, [](int x, int y) -> uint32_t {
    if (x < 3 && y < 3) return 0;
    return x < 20 ? 0x808080u : 0x404040u;
  });
}

void KeyMain() {
  for (;;) Tarvo_WaitEvent();
}

void OnKey() {
  const int16_t key = Tarvo_GetKey();
  const int16_t again = Tarvo_GetKey();
  const int16_t c = Tarvo_GetChar();
  Log("key " + std::to_string(key) + " " + std::to_string(again) + " char " + std::to_string(c));
}

void OnPen() {
  int16_t s = 0, x = 0, y = 0;
  Tarvo_GetPen(&s, &x, &y);
  Log("pen " + std::to_string(s) + " " + std::to_string(x) + " " + std::to_string(y));
}

void HandlerMain() {
  Tarvo_SetKeyHandler(OnKey);
  Tarvo_SetPenHandler(OnPen);
  Log("ready");
  for (;;) Tarvo_WaitEvent();
}

// Three keys: 5 at (10,10), 6 at (30,10), 7 at (50,10), all 10 x 10.
void KeysInit() {
  Tarvo_SetWindow(100, 80, 1, "keys");
  Tarvo_SetButtonBitmap(g_buttons.c_str());
  Tarvo_SetMain(HandlerMain);
  Tarvo_SetPenArea(38, 44, 40, 30, 0);
  Tarvo_AddKey(10, 10, 0, 0, 20, 0, 10, 10, 5);
  Tarvo_AddKey(30, 10, 10, 0, 30, 0, 10, 10, 6);
  Tarvo_AddKey(50, 10, 10, 0, 30, 0, 10, 10, 7);
}

class TarvoInput : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeButtons();
    ClearLog();
    g_test_init = KeysInit;
  }
};

TEST_F(TarvoInput, KeyClickReadTwiceInTheHandler) {
  ASSERT_EQ(RunScript("wait 30\nclick 35 15\nwait 30\nexit\n"), 0);
  EXPECT_EQ(CountLines("key 6 -1 char -1"), 1);
  EXPECT_EQ(g_tarvo->shared.key_latch.load(), -1);  // cleared after the handler
}

TEST_F(TarvoInput, PressOnOneKeyReleaseOnAnotherReportsNothing) {
  ASSERT_EQ(RunScript("wait 30\ndown 12 15\nmove 35 15\nup 35 15\nwait 30\nexit\n"), 0);
  for (const std::string& line : LogLines()) EXPECT_EQ(line.rfind("key", 0), std::string::npos) << line;
}

TEST_F(TarvoInput, SlideOffAndBackStillClicks) {
  ASSERT_EQ(RunScript("wait 30\ndown 55 15\nmove 70 15\nmove 55 16\nup 55 16\nwait 30\nexit\n"), 0);
  EXPECT_EQ(CountLines("key 7 -1 char -1"), 1);
}

TEST_F(TarvoInput, SlideOffCancelsAndShowsReleased) {
  const std::string held = TempPath("slide_held.png"), off = TempPath("slide_off.png");
  ASSERT_EQ(RunScript("wait 30\ndown 55 15\nshot " + held + "\nmove 70 15\nshot " + off +
                      "\nup 70 15\nwait 30\nexit\n"),
            0);
  for (const std::string& line : LogLines()) EXPECT_EQ(line.rfind("key", 0), std::string::npos) << line;
  EXPECT_EQ(ReadPng(held).at(55, 15), 0x404040u);  // pressed image
  EXPECT_EQ(ReadPng(off).at(55, 15), 0x808080u);   // released image
}

TEST_F(TarvoInput, TransparentKeyPixelNeitherPressesNorDrags) {
  ASSERT_EQ(RunScript("wait 30\nclick 11 11\nclick 14 14\nwait 30\nexit\n"), 0);
  // (11, 11) lies on the black corner of key 5's image; (14, 14) does not.
  EXPECT_EQ(CountLines("key 5 -1 char -1"), 1);
}

TEST_F(TarvoInput, CharactersThroughTheKeyHandler) {
  ASSERT_EQ(RunScript("wait 30\nkey a\nkey enter\ntype 啊\nwait 30\nexit\n"), 0);
  const std::vector<std::string> lines = LogLines();
  // key-down of 'a' (nothing latched), then its character; Enter gives 10.
  std::vector<std::string> keys;
  for (const std::string& l : lines)
    if (l.rfind("key", 0) == 0) keys.push_back(l);
  const std::vector<std::string> expected = {
      "key -1 -1 char -1", "key -1 -1 char 97", "key -1 -1 char -1", "key -1 -1 char 10",
      "key -1 -1 char " + std::to_string(int16_t(0xA1B0))};
  EXPECT_EQ(keys, expected);
}

TEST_F(TarvoInput, PenAreaWithoutZoom) {
  ASSERT_EQ(RunScript("wait 30\ndown 40 62\nmove 90 62\nup 90 62\nwait 30\nexit\n"), 0);
  const std::vector<std::string> lines = LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_GE(CountLines("pen 1 2 18"), 1);
  // Leaving the area with the button held is a pen-up at the last position.
  EXPECT_GE(CountLines("pen 0 2 18"), 1);
}

TEST_F(TarvoInput, PenAreaWithZoomHalves) {
  g_test_init = [] {
    KeysInit();
    Tarvo_SetWindow(320, 260, 1, "pen zoom");
    Tarvo_SetPenArea(10, 20, 100, 100, 1);
  };
  ASSERT_EQ(RunScript("wait 30\ndown 209 219\nup 209 219\ndown 11 21\nup 11 21\nwait 30\nexit\n"), 0);
  EXPECT_GE(CountLines("pen 1 99 99"), 1);
  EXPECT_GE(CountLines("pen 1 0 0"), 1);
}

// The character assembly, one byte at a time, without a window.
TEST(TarvoChars, AssemblyTable) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::vector<int> delivered;  // latched values the handler saw
  } cases[] = {
      {{'a'}, {97}},
      {{13}, {10}},
      {{0xB0, 0xA1}, {int16_t(0xA1B0)}},
      {{0xA0, 0xFE}, {int16_t(0xFEA0)}},
      {{0xF7, 0xA1}, {int16_t(0xA1F7)}},
      {{0xAA, 0xA1}, {}},
      {{0xB0, 0x41}, {}},
      {{0xF8, 0xA1}, {}},
      {{0xB0, 0xFF}, {}},
      {{27, 'x'}, {}},
      {{27, 'x', 'y'}, {'y'}},
      {{0xB0, 0x41, 'z'}, {'z'}},
  };
  static std::vector<int> seen;
  for (const Case& c : cases) {
    delete g_tarvo;
    g_tarvo = new TarvoState;
    seen.clear();
    g_tarvo->shared.key_handler = [] { seen.push_back(Tarvo_GetChar()); };
    for (uint8_t b : c.bytes) AssembleChar(b);
    EXPECT_EQ(seen, c.delivered) << "first byte " << int(c.bytes[0]);
  }
}

TEST(TarvoKeys, ThreeHundredAndOneDeclaredGiveThreeHundred) {
  MakeButtons();
  g_test_init = [] {
    Tarvo_SetWindow(100, 80, 1, "many");
    Tarvo_SetButtonBitmap(g_buttons.c_str());
    Tarvo_SetMain(KeyMain);
    for (int i = 0; i < 301; ++i) Tarvo_AddKey(i % 90, 20, 10, 0, 30, 0, 10, 10, i);
  };
  ASSERT_EQ(RunScript("exit\n"), 0);
  ASSERT_EQ(g_tarvo->ui.keys.size(), 300u);
  EXPECT_EQ(g_tarvo->ui.keys.back().code, 299);
}

// At speed 0 a key image is drawn on demand; registering keys during start-up,
// before the tick thread exists, must not try to wake it.
TEST(TarvoKeys, KeysDeclaredAtSpeedZero) {
  MakeButtons();
  g_test_init = [] {
    Tarvo_SetWindow(100, 80, 1, "speed zero");
    Tarvo_SetSpeed(0);
    Tarvo_SetButtonBitmap(g_buttons.c_str());
    Tarvo_SetMain(KeyMain);
    Tarvo_AddKey(10, 10, 0, 0, 20, 0, 10, 10, 5);
  };
  ASSERT_EQ(RunScript("click 15 15\nwait 50\nexit\n"), 0);
  EXPECT_EQ(g_tarvo->ui.keys.size(), 1u);
}

TEST(TarvoKeys, NoButtonBitmapNoKeys) {
  g_test_init = [] {
    Tarvo_SetWindow(100, 80, 1, "none");
    Tarvo_SetButtonBitmap("no such bitmap");
    Tarvo_SetMain(KeyMain);
    Tarvo_AddKey(0, 0, 0, 0, 0, 0, 10, 10, 1);
  };
  ASSERT_EQ(RunScript("click 5 5\nexit\n"), 0);
  EXPECT_TRUE(g_tarvo->ui.keys.empty());
}

}  // namespace
