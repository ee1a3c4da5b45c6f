// Cost of one refresh of the clamshell demo's screen: the 272 x 112 1-bit
// LCD and the 112 x 48 1-bit LCD shown at twice its size over it, converted
// and composed on the 425 x 531 face, the face put on the window.
// Usage: [DUAL_BENCH_COUNT=REFRESHES] dual_refresh_bench   (offscreen; from
// any folder: its ROM is copied beside it)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "devices/dual/dual.h"
#include "devices/dual/mono.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

int BenchCount = 500;

void Bench_Main() {
  Tarvo_SetSpeed(0);  // refreshes on request only: the loop below is the only one
  Tarvo_SetLcdColor(0, 143, 194, 92);
  Tarvo_SetLcdColor(1, 12, 12, 12);
  Tarvo_SetLcd2Color(0, 133, 184, 82);
  Tarvo_SetLcd2Color(1, 12, 12, 12);
  for (size_t i = 0; i < sizeof MainLcdBuffer; ++i) MainLcdBuffer[i] = uint8_t(i * 13);
  for (size_t i = 0; i < sizeof SubLcdBuffer; ++i) SubLcdBuffer[i] = uint8_t(i * 7);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < BenchCount; ++i) {
    g_tarvo->shared.dirty = 1;
    Refresh();
  }
  const auto end = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(end - start).count();
  std::printf("clamshell: %d refreshes, %.3f ms each\n", BenchCount, ms / BenchCount);
  std::fflush(stdout);
  Tarvo_Exit();
}

}  // namespace

void Tarvo_Init() {
  if (const char* count = std::getenv("DUAL_BENCH_COUNT")) BenchCount = std::max(1, std::atoi(count));
  Dual_Init();
  Tarvo_SetMain(Bench_Main);
}
