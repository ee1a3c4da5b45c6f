// Cost of one refresh of the simulator's screen (both LCDs converted, the
// face put on the window), for two device layouts:
//   big    460 x 448 face, 320 x 240 LCD at 8 bits per pixel
//   small  239 x 322 face, 160 x 160 LCD at 4 bits per pixel
// The frame stays as it is, or with "-changing" (big-changing, small-changing)
// every byte of it changes before each refresh, as when a program redraws its
// whole screen; only the refreshes are timed.
// Usage: TARVO_BENCH_LAYOUT=LAYOUT [TARVO_BENCH_COUNT=N] tarvo_refresh_bench
// (runs offscreen). With "idle" it starts the small layout at the default
// speed and does nothing: time it from outside to see the CPU an idle
// simulator uses.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

uint8_t g_fb[320 * 240];
std::string g_layout = "small";
int g_count = 500;

void BenchMain() {
  if (g_layout == "idle") {
    for (;;) Tarvo_WaitEvent();
  }
  const bool changing = g_layout.find("-changing") != std::string::npos;
  for (size_t i = 0; i < sizeof g_fb; ++i) g_fb[i] = uint8_t(i * 13);
  std::vector<double> each;  // ms
  each.reserve(size_t(g_count));
  for (int i = 0; i < g_count; ++i) {
    if (changing)
      for (size_t b = 0; b < sizeof g_fb; ++b) g_fb[b] = uint8_t(b * 13 + i + 1);
    const auto start = std::chrono::steady_clock::now();
    g_tarvo->shared.dirty = 1;
    Refresh();
    each.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  double total = 0;
  for (double ms : each) total += ms;
  // The median as well: on a loaded machine a few refreshes wait for the CPU.
  std::nth_element(each.begin(), each.begin() + g_count / 2, each.end());
  std::printf("%s: %d refreshes, %.3f ms each, median %.3f ms\n", g_layout.c_str(), g_count,
              total / g_count, each[size_t(g_count / 2)]);
  std::fflush(stdout);
  Tarvo_Exit();
}

}  // namespace

void Tarvo_Init() {
  if (const char* layout = std::getenv("TARVO_BENCH_LAYOUT")) g_layout = layout;
  if (const char* count = std::getenv("TARVO_BENCH_COUNT")) g_count = std::max(1, std::atoi(count));
  Tarvo_SetMain(BenchMain);
  if (g_layout.rfind("big", 0) == 0) {
    Tarvo_SetWindow(460, 448, 0, "bench");
    Tarvo_SetLcd(70, 60, 320, 240, 0, 0, 8, g_fb);
    Tarvo_SetSpeed(0);
  } else {
    Tarvo_SetWindow(239, 322, 0, "bench");
    Tarvo_SetLcd(40, 62, 160, 160, 0, 0, 4, g_fb);
    if (g_layout != "idle") Tarvo_SetSpeed(0);
  }
}
