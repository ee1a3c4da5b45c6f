// The script driver: when a step may go on, drags of a skinned window, and
// captures that show what the window shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/gui/window.h"
#include "tarvo/src/script.h"
#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

using namespace tarvo::detail;

namespace {

uint8_t g_frame[2 * 16];  // 16 x 16, 1 bit, rows

void WaitingMain() {
  for (;;) Tarvo_WaitEvent();
}

// ---- when a step may go on ----

void OnPen() {
  int16_t s = 0, x = 0, y = 0;
  Tarvo_GetPen(&s, &x, &y);
}

// Each wake costs the main a little work.
void PenMain() {
  Tarvo_SetPenHandler(OnPen);
  for (;;) {
    Tarvo_WaitEvent();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A pen held down is sampled on every pass of the loop and wakes the main each
// time, so the main is seldom found waiting; but it has gone back to waiting
// after each step, and so taken it.
TEST(TarvoStepWait, HeldPenDoesNotHoldUpTheSteps) {
  g_test_init = [] {
    Tarvo_SetWindow(60, 40, 1, "pen");
    Tarvo_SetMain(PenMain);
    Tarvo_SetPenArea(0, 0, 60, 40, 0);
  };
  ASSERT_EQ(RunScript("wait 30\ndrag 2 2 58 2 58 38 2 38 2 2\ndown 30 20\nmove 31 20\nmove 32 21\n"
                      "up 32 21\nexit\n",
                      nullptr, 100),
            0);
  EXPECT_EQ(StepsThatWaitedTheBound(), 0);
}

// A main that neither waits nor takes events costs the bound on each step; it
// can be set shorter.
TEST(TarvoStepWait, BusyMainCostsTheBound) {
  g_test_init = [] {
    Tarvo_SetWindow(60, 40, 1, "busy");
    Tarvo_SetMain([] {
      static std::atomic<unsigned> spins{0};
      for (;;) spins.fetch_add(1, std::memory_order_relaxed);
    });
  };
  ASSERT_EQ(RunScript("click 5 5\nclick 6 6\nexit\n", nullptr, 20), 0);
  EXPECT_EQ(StepsThatWaitedTheBound(), 5);  // down, up, down, up, exit
}

// ---- dragging a skinned window ----

plat::Point g_origin_at_press{};

plat::LResult LogPress(TarvoWindow window, unsigned message, plat::WParam, plat::LParam) {
  if (message == plat::WM_LBUTTONDOWN) g_origin_at_press = plat::client_origin_on_screen(window);
  return 0;
}

// The path's points are face pixels of the window as it was when the drag
// began, whether one drag line or separate steps.
TEST(TarvoWindowDrag, PathIsInFacePixelsOfTheWindowAtThePress) {
  const std::string face = TempPath("drag_face.bmp");
  WriteBitmap(face, 120, 100, [](int x, int y) -> uint32_t { return x < 2 && y < 2 ? 0 : 0xC8C8BE; });
  struct Case {
    const char* steps;
    int dx, dy;
  } cases[] = {
      {"drag 60 50 90 70\n", 30, 20},
      {"drag 60 50 70 50 70 80 50 80\n", -10, 30},
      {"down 60 50\nmove 75 60\nmove 90 70\nup 90 70\n", 30, 20},
  };
  for (const Case& c : cases) {
    g_test_init = [&face] {
      static std::string name;
      name = face;
      Tarvo_SetWindow(120, 100, 0, "skin");
      Tarvo_SetFaceBitmap(name.c_str());
      Tarvo_SetMain(WaitingMain);
      Tarvo_SetMessageHook(LogPress);
    };
    g_origin_at_press = {-1, -1};
    ASSERT_EQ(RunScript(std::string("wait 30\n") + c.steps + "wait 30\nexit\n"), 0) << c.steps;
    EXPECT_EQ(g_tarvo->shared.origin_x - g_origin_at_press.x, c.dx) << c.steps;
    EXPECT_EQ(g_tarvo->shared.origin_y - g_origin_at_press.y, c.dy) << c.steps;
  }
}

// ---- captures ----

// At speed 0 the screen changes only when the main asks for it: this main
// shows a clear LCD, then on a key draws it black without asking.
void ForgetfulMain() {
  Tarvo_SetSpeed(0);
  std::memset(g_frame, 0, sizeof g_frame);
  Tarvo_UpdateScreen();
  Tarvo_SetKeyHandler([] {});
  Tarvo_WaitEvent();
  std::memset(g_frame, 0xFF, sizeof g_frame);
  Log("drawn");
  for (;;) Tarvo_WaitEvent();
}

int CountColor(const Picture& p, uint32_t rgb) {
  int n = 0;
  for (uint32_t c : p.pixels) n += c == rgb;
  return n;
}

TEST(TarvoCapture, ShowsWhatIsPresentedAndChangesNothing) {
  g_test_init = [] {
    Tarvo_SetWindow(16, 16, 0, "capture");
    Tarvo_SetMain(ForgetfulMain);
    Tarvo_SetLcd(0, 0, 16, 16, 0, 0, 1, g_frame);
  };
  ClearLog();
  ASSERT_EQ(RunScript("wait 100\nkey a\nwait 50\nlcd 1 " + TempPath("first.png") + "\nshot " + TempPath("face.png") +
                      "\nlcd 1 " + TempPath("again.png") + "\nexit\n"),
            0);
  ASSERT_EQ(CountLines("drawn"), 1);
  for (const char* name : {"first.png", "face.png", "again.png"}) {
    const Picture p = ReadPng(TempPath(name));
    ASSERT_EQ(p.width, 16) << name;
    EXPECT_EQ(CountColor(p, 0), 0) << name << ": shows a frame buffer never presented";
  }
}

}  // namespace
