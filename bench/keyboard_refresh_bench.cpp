// Cost of one refresh of the keyboard handheld Tarvo_DEMO_PC: its own face
// (460 x 448), keys and 320 x 240 8-bit LCD, run from its real Tarvo_Init and
// device main. Once the main has loaded its palette, the UI thread refreshes
// REFRESHES times and prints the mean.
// Usage: keyboard_refresh_bench [REFRESHES]   (runs offscreen)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QTimer>

#include "platform/gui/application.h"
#include "tarvo/src/run.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::Application application(argc, argv);
  QTimer timer;
  bool done = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    TarvoState* t = g_tarvo;
    if (done || t == nullptr || t->shared.window.load() == nullptr || !t->drawing.work) return;
    // The palette is in once colour 254 is its grey 148.
    if (t->desc.lcd[0].colors[254] != plat::match_color(*t->drawing.work, plat::rgb(148, 148, 148)))
      return;
    done = true;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      t->shared.dirty = 1;
      Refresh();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("Tarvo_DEMO_PC: %d refreshes, %.3f ms each\n", count, ms / count);
    std::fflush(stdout);
    Tarvo_Exit();
  });
  timer.start(5);
  return RunSimulator(TarvoRunOptions{});
}
