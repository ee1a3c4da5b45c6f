#include "tests/tarvo/support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <QImage>

#include "platform/base/bmp_writer.h"
#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "tarvo/src/run.h"

std::function<void()> g_test_init;

void Tarvo_Init() {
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
std::string TestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = kit::join_path(::testing::TempDir(), "tarvo_tests");
  mkdir(folder.c_str(), 0755);
  folder = kit::join_path(folder, info ? std::string(info->test_suite_name()) + "." + info->name() : "any");
  mkdir(folder.c_str(), 0755);
  return folder;
}

std::string TempPath(const std::string& name) { return kit::join_path(TestFolder(), name); }

int RunScript(const std::string& script, std::string* messages) {
  plat::ensure_application();
  const std::string path = TempPath("tarvo_test_script.txt");
  std::ofstream(path) << script;
  TarvoRunOptions options;
  options.script_path = path;
  if (messages) ::testing::internal::CaptureStderr();
  const int code = Tarvo_RunSimulator(options);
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
      p[0] = uint8_t(c >> 16);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c);
    }
  const std::vector<uint8_t> file = kit::write_bmp_24(width, height, bytes.data());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              std::streamsize(file.size()));
}

Picture ReadPng(const std::string& path) {
  Picture picture;
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return picture;
  image = image.convertToFormat(QImage::Format_RGB32);
  picture.width = image.width();
  picture.height = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(image.pixel(x, y) & 0xFFFFFF);
  return picture;
}
