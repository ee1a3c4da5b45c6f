// Reset, close, timers and the ROM file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "platform/base/files.h"
#include "tarvo/src/state.h"
#include "tests/tarvo/support.h"

namespace {

// Counts how often a main has started, so a reset shows up as "start 2"; Init sets it back to 0.
std::atomic<int> g_starts{0};

void NoteTimer1() { Log("timer1"); }

// Each start installs a handler and timer 1, then waits.
void WaitingMain() {
  // The start number tells the first run from the one after a reset. Only the first run installs
  // the timer, so any "timer1" logged after "start 2" means the timer outlived the reset.
  const int n = ++g_starts;
  Log("start " + std::to_string(n));
  if (n == 1) {
    Tarvo_SetTimer1Handler(NoteTimer1);
    Tarvo_StartTimer1(20);
  }
  for (;;) {
    Tarvo_WaitEvent();
    Log("woken " + std::to_string(n));
  }
}

// This main never calls into the library again, so a reset or close has to stop a thread that
// never waits.
void SpinningMain() {
  const int n = ++g_starts;
  Log("start " + std::to_string(n));
  static std::atomic<unsigned long> spin{0};
  for (;;) spin.fetch_add(1, std::memory_order_relaxed);
}

void SelfResettingMain() {
  const int n = ++g_starts;
  Log("start " + std::to_string(n));
  // The test expects "reset returned" never to be logged: a reset made from the main does not come
  // back to it.
  if (n == 1) {
    Tarvo_Reset();
    Log("reset returned");
  }
  for (;;) Tarvo_WaitEvent();
}

// Clears the counter and the log before each test, then installs a start-up that only opens a 60 x
// 40 window and sets the main.
void Init(TarvoCallback main) {
  g_starts = 0;
  ClearLog();
  g_test_init = [main] {
    Tarvo_SetWindow(60, 40, 1, "threads");
    Tarvo_SetMain(main);
  };
}

TEST(TarvoReset, WhileTheMainWaits) {
  Init(WaitingMain);
  ASSERT_EQ(RunScript("wait 100\nreset\nwait 400\nexit\n"), 0);
  EXPECT_EQ(CountLines("start 1"), 1);
  EXPECT_EQ(CountLines("start 2"), 1);
  EXPECT_GE(CountLines("timer1"), 1);
  // Timers stopped and handlers cleared: the timer-1 handler no longer runs,
  // and the new main was never woken by a tick.
  const std::vector<std::string> lines = LogLines();
  // Walks the log in order; once "start 2" is seen, any later "timer1" fails the test.
  bool after = false;
  for (const std::string& l : lines) {
    if (l == "start 2") after = true;
    if (after) {
      EXPECT_NE(l, "timer1");
    }
  }
  EXPECT_EQ(CountLines("woken 2"), 0);
  // The handler slot for timer 1 must be empty after the reset.
  EXPECT_EQ(g_tarvo->shared.timer_handler[1].load(), nullptr);
}

TEST(TarvoReset, WhileTheMainSpins) {
  Init(SpinningMain);
  ASSERT_EQ(RunScript("wait 50\nreset\nwait 400\nexit\n"), 0);
  EXPECT_EQ(CountLines("start 1"), 1);
  EXPECT_EQ(CountLines("start 2"), 1);
}

TEST(TarvoReset, CalledByTheMainItself) {
  Init(SelfResettingMain);
  ASSERT_EQ(RunScript("wait 500\nexit\n"), 0);
  EXPECT_EQ(CountLines("start 1"), 1);
  EXPECT_EQ(CountLines("start 2"), 1);
  EXPECT_EQ(CountLines("reset returned"), 0);
}

TEST(TarvoClose, WhileTheMainComputes) {
  Init(SpinningMain);
  ASSERT_EQ(RunScript("wait 50\nexit\n"), 0);
  // After closing, both the device state and the tick state read -1.
  EXPECT_EQ(g_tarvo->shared.device_state.load(), -1);
  EXPECT_EQ(g_tarvo->shared.tick_state.load(), -1);
}

// An event that comes while the main is busy, after it last looked at its
// inputs, wakes it from its next wait: the wake-up is kept, once.
void WokenWhileBusyMain() {
  Log("start");
  // The thread is joined, so the wake is certain to happen before the main's first wait.
  std::thread([] { Tarvo_WakeDevice(); }).join();  // as a hook does while the main runs
  Tarvo_WaitEvent();
  Log("the wake was kept");
  // No wake is pending here, so this wait blocks and "woken again" stays absent.
  Tarvo_WaitEvent();
  Log("woken again");
  for (;;) Tarvo_WaitEvent();
}

TEST(TarvoWake, AWakeWhileTheMainRunsEndsItsNextWait) {
  Init(WokenWhileBusyMain);
  ASSERT_EQ(RunScript("wait 300\nexit\n"), 0);
  EXPECT_EQ(CountLines("start"), 1);
  EXPECT_EQ(CountLines("the wake was kept"), 1);
  EXPECT_EQ(CountLines("woken again"), 0);
}

void ExitingMain() {
  Log("exit");
  Tarvo_Exit();
  // Tarvo_Exit does not return to the main, so this line must never appear.
  Log("after exit");
  for (;;) Tarvo_WaitEvent();
}

TEST(TarvoClose, ExitFromTheDeviceThread) {
  Init(ExitingMain);
  ASSERT_EQ(RunScript("wait 2000\nexit\n"), 0);
  EXPECT_EQ(CountLines("exit"), 1);
  EXPECT_EQ(CountLines("after exit"), 0);
}

TEST(TarvoClose, ExitInsideInitEndsTheStartUp) {
  Init(WaitingMain);
  g_test_init = [] {
    Tarvo_SetWindow(60, 40, 1, "exit");
    Tarvo_SetMain(WaitingMain);
    // Exit during start-up: the window stays null and the main is never started.
    Tarvo_Exit();
  };
  ASSERT_EQ(RunScript("wait 10\n"), 0);
  EXPECT_EQ(g_tarvo->shared.window.load(), nullptr);
  EXPECT_EQ(g_starts.load(), 0);
}

void TimerWithoutHandlerMain() {
  // At 20 ms ticks a 600 ms run has room for well over three wakes. Only the first three are
  // logged, so the count is exactly 3.
  Tarvo_StartTimer2(20);  // no handler installed
  for (int i = 0;; ++i) {
    Tarvo_WaitEvent();
    if (i < 3) Log("woken");
  }
}

TEST(TarvoTimers, TickWithoutHandlerWakesTheMain) {
  Init(TimerWithoutHandlerMain);
  ASSERT_EQ(RunScript("wait 600\nexit\n"), 0);
  EXPECT_EQ(CountLines("woken"), 3);
}

// ---- ROM ----

uint8_t* g_rom = nullptr;
// The file name that RomInit passes to Tarvo_LoadRom; each ROM test sets it first.
std::string g_rom_name;

void RomInit() {
  Tarvo_SetWindow(60, 40, 1, "rom");
  Tarvo_SetMain([] {
    for (;;) Tarvo_WaitEvent();
  });
  // Asks for a 0x100000-byte buffer, which is larger than any file used here.
  g_rom = Tarvo_LoadRom(0x100000, g_rom_name.c_str());
}

TEST(TarvoRom, ShortFileIsZeroFilled) {
  const std::string path = TempPath("short_rom.bin");
  std::vector<char> bytes(1000);
  // i * 7 + 1 is truncated to a byte; the checks compare it as uint8_t the same way.
  for (int i = 0; i < 1000; ++i) bytes[i] = char(i * 7 + 1);
  std::ofstream(path, std::ios::binary).write(bytes.data(), 1000);
  g_rom_name = path;
  g_test_init = RomInit;
  // The script checks the buffer while the simulator still runs.
  static bool ok = false;
  ok = false;
  g_test_init = [] {
    RomInit();
    ok = g_rom != nullptr;
    for (int i = 0; ok && i < 1000; ++i) ok = g_rom[i] == uint8_t(i * 7 + 1);
    // Every byte past the file's 1000 must be zero, right up to the end of the buffer.
    for (int i = 1000; ok && i < 0x100000; ++i) ok = g_rom[i] == 0;
  };
  ASSERT_EQ(RunScript("exit\n"), 0);
  EXPECT_TRUE(ok);
}

TEST(TarvoRom, FoundInTheParentFolderWithoutChangingFolder) {
  const std::string parent = TempPath("rom_parent");
  const std::string child = kit::join_path(parent, "child");
  ASSERT_EQ(system(("mkdir -p '" + child + "'").c_str()), 0);
  std::ofstream(kit::join_path(parent, "ParentRom"), std::ios::binary) << "ROM!";
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  // Starts the run from the child folder, so the ROM can only be found in the parent.
  ASSERT_EQ(chdir(child.c_str()), 0);
  static bool ok = false;
  static std::string cwd_after;
  ok = false;
  g_rom_name = "ParentRom";
  g_test_init = [] {
    RomInit();
    ok = g_rom != nullptr && std::string(reinterpret_cast<char*>(g_rom), 4) == "ROM!";
    char now[4096];
    cwd_after = getcwd(now, sizeof now) ? now : "";
  };
  const int code = RunScript("exit\n");
  // The old folder is restored before the exit code is checked, so a failed assert does not leave
  // the process in the child.
  ASSERT_EQ(chdir(before), 0);
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(ok);
  char real_child[4096];
  // realpath resolves links in the scratch path, matching what getcwd reports.
  ASSERT_NE(realpath(child.c_str(), real_child), nullptr);
  EXPECT_EQ(cwd_after, real_child);
}

TEST(TarvoRom, MissingFileShowsTheMessageAndEnds) {
  g_rom_name = "NoSuchRomAnywhere";
  g_starts = 0;
  g_test_init = [] {
    RomInit();
    // Replaces RomInit's main with one that counts starts, so a main that ran would show in
    // g_starts.
    Tarvo_SetMain(WaitingMain);
  };
  std::string messages;
  ASSERT_EQ(RunScript("wait 10\n", &messages), 0);
  EXPECT_NE(messages.find("Tarvo不能打开ROM文件！"), std::string::npos) << messages;
  EXPECT_NE(messages.find("[rom]"), std::string::npos) << messages;
  EXPECT_EQ(g_rom, nullptr);
  EXPECT_EQ(g_starts.load(), 0);
}

}  // namespace
