/*
 * Test helpers that run the simulator inside the test process. Tarvo_Init calls whatever
 * g_test_init the current test has installed. Device code on any thread appends to a mutex-guarded
 * log, which tests read back as a copy and count. RunScript writes a script into the test's
 * scratch folder and runs RunSimulator on it, optionally capturing stderr. WriteBitmap makes
 * 24-bit BMP input files from a colour function.
 */
#include "tests/tarvo/support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/base/bmp_writer.h"
#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "tarvo/src/run.h"
#include "tests/support/scratch_folder.h"

using namespace tarvo::detail;

std::function<void()> g_test_init;

void Tarvo_Init() {
  // With no test body installed, start-up does nothing here.
  if (g_test_init) g_test_init();
}

namespace {
std::mutex g_log_mutex;
std::vector<std::string> g_log;
}  // namespace

void Log(const std::string& line) {
  std::lock_guard lock(g_log_mutex);
  g_log.push_back(line);
}

std::vector<std::string> LogLines() {
  std::lock_guard lock(g_log_mutex);
  // Returns a copy, so callers can read it without holding the lock while device threads keep
  // logging.
  return g_log;
}

void ClearLog() {
  std::lock_guard lock(g_log_mutex);
  g_log.clear();
}

int CountLines(const std::string& line) {
  int n = 0;
  for (const std::string& l : LogLines()) n += l == line;
  return n;
}

// Each test has a folder of its own, so that tests may run side by side.
std::string TestFolder() { return kit_test::scratch_folder("tarvo_tests"); }

std::string TempPath(const std::string& name) { return kit_test::scratch_path("tarvo_tests", name); }

int RunScript(const std::string& script, std::string* messages, int step_wait_ms) {
  plat::ensure_application();
  // Every run reuses and overwrites the same script file.
  const std::string path = TempPath("tarvo_test_script.txt");
  std::ofstream(path) << script;
  TarvoRunOptions options;
  options.script_path = path;
  if (step_wait_ms >= 0) options.step_wait_ms = step_wait_ms;
  // Capture is started only when the text is wanted, and it is always paired with
  // GetCapturedStderr after the run.
  if (messages) ::testing::internal::CaptureStderr();
  const int code = RunSimulator(options);
  if (messages) *messages = ::testing::internal::GetCapturedStderr();
  return code;
}

void WriteBitmap(const std::string& path, int width, int height,
                 const std::function<uint32_t(int, int)>& rgb) {
  std::vector<uint8_t> bytes(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t c = rgb(x, y);
      uint8_t* p = &bytes[(size_t(y) * width + x) * 3];
      // The colour is 0x00RRGGBB, stored red, green, blue: 0x00FF8000 gives FF, 80, 00.
      p[0] = uint8_t(c >> 16);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c);
    }
  const std::vector<uint8_t> file = kit::write_bmp_24(width, height, bytes.data());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              std::streamsize(file.size()));
}

