// The description calls and what the start-up derives from them.
#include <gtest/gtest.h>

#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

namespace {

// A zero-filled frame buffer given to Tarvo_SetLcd in the zoom test.
uint8_t g_fb[64 * 64];

// The main only waits for events, so start-up finishes and the script's exit ends the run.
void WaitingMain() {
  for (;;) Tarvo_WaitEvent();
}

TEST(TarvoSpeed, ClampsAndGivesThePeriod) {
  struct Case {
    int16_t speed;
    int period;
  } cases[] = {{100, 1}, {99, 1}, {1, 99}, {50, 50}, {0, 0}, {-5, 0}, {32767, 1}};
  // For a speed from 1 up, the period is 100 minus the speed, but at least 1. So 99 gives 1, and
  // 100 or 32767 also give 1, while 0 or a negative speed gives period 0.
  for (const Case& c : cases) {
    // The case is captured by value because the lambda runs later, inside RunScript.
    g_test_init = [c] {
      Tarvo_SetWindow(40, 30, 1, "speed");
      Tarvo_SetMain(WaitingMain);
      Tarvo_SetSpeed(c.speed);
    };
    ASSERT_EQ(RunScript("exit\n"), 0);
    EXPECT_EQ(g_tarvo->shared.period.load(), c.period) << "speed " << c.speed;
  }
}

TEST(TarvoSpeed, DefaultIsFiftyMilliseconds) {
  g_test_init = [] {
    Tarvo_SetWindow(40, 30, 1, "default");
    Tarvo_SetMain(WaitingMain);
  };
  ASSERT_EQ(RunScript("exit\n"), 0);
  EXPECT_EQ(g_tarvo->shared.period.load(), 50);
}

TEST(TarvoDescription, ZoomDoublesTheShownSizeOnly) {
  g_test_init = [] {
    Tarvo_SetWindow(300, 200, 1, "zoom");
    Tarvo_SetMain(WaitingMain);
    Tarvo_SetLcd(10, 20, 112, 48, 7, 0, 1, g_fb);  // any non-zero zoom is stored as 1
    Tarvo_SetPenArea(5, 6, 100, 50, 1);
  };
  ASSERT_EQ(RunScript("exit\n"), 0);
  const TarvoLcd& lcd = g_tarvo->desc.lcd[0];
  EXPECT_EQ(lcd.zoom, 1);
  // The 112 x 48 frame buffer is shown doubled at 224 x 96, so the dest rectangle reaches 10 + 224
  // = 234 on the right and 20 + 96 = 116 at the bottom.
  EXPECT_EQ(lcd.width, 224);
  EXPECT_EQ(lcd.height, 96);
  EXPECT_EQ(lcd.dest, (TarvoRect{10, 20, 234, 116}));
  // The pen area's 100 x 50 doubles the same way: 5 + 200 = 205 and 6 + 100 = 106.
  EXPECT_EQ(g_tarvo->desc.pen_area, (TarvoRect{5, 6, 205, 106}));
  EXPECT_EQ(g_tarvo->desc.pen_zoom, 1);
}

}  // namespace
