// Stress of the simulator's threads: many resets and many start/close cycles of a
// program whose main alternates between waiting and spinning. A hang, a crash,
// a thread left behind or a surface lock left taken fails the run.
#include <gtest/gtest.h>
#include <dirent.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

namespace {

std::atomic<int> g_starts{0};
std::atomic<unsigned long> g_spun{0};

int env_count(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

int thread_count() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

// Wakes every few milliseconds from timer 1, draws, then spins for a while, so
// a reset or a close finds it sometimes waiting and sometimes computing.
void AlternatingMain() {
  ++g_starts;
  Tarvo_StartTimer1(7);
  for (int round = 0;; ++round) {
    Tarvo_WaitEvent();
    Tarvo_UpdateScreen();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(round % 5);
    while (std::chrono::steady_clock::now() < until) g_spun.fetch_add(1, std::memory_order_relaxed);
  }
}

void Install() {
  g_test_init = [] {
    Tarvo_SetWindow(64, 48, 1, "stress");
    Tarvo_SetMain(AlternatingMain);
  };
}

TEST(TarvoStress, ManyResets) {
  const int resets = env_count("TARVO_STRESS_RESETS", 1000);
  Install();
  g_starts = 0;
  std::string script;
  for (int i = 0; i < resets; ++i) script += "reset\nwait " + std::to_string(i % 4) + "\n";
  script += "shot " + TempPath("after_resets.png") + "\nexit\n";
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(RunScript(script), 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(g_starts.load(), resets + 1);
  std::printf("%d resets in %.1f s (%.1f ms each)\n", resets, seconds, 1000.0 * seconds / resets);
}

TEST(TarvoStress, ManyStartsAndCloses) {
  const int runs = env_count("TARVO_STRESS_RUNS", 200);
  Install();
  RunScript("exit\n");  // the first run sets up what stays for the process (Qt, fonts)
  const int baseline = thread_count();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    g_starts = 0;
    ASSERT_EQ(RunScript("wait " + std::to_string(i % 7) + "\nexit\n"), 0) << "run " << i;
    ASSERT_EQ(g_starts.load(), 1) << "run " << i;
    ASSERT_LE(thread_count(), baseline) << "threads left behind after run " << i;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d start/close cycles in %.1f s (%.1f ms each)\n", runs, seconds, 1000.0 * seconds / runs);
}

}  // namespace
