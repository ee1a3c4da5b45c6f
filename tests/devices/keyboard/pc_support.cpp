#include "tests/devices/keyboard/pc_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QImage>
#include <QTimer>

#include "devices/keyboard/pc.h"
#include "platform/base/bmp_reader.h"
#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "tarvo/src/run.h"

std::string TestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = kit::join_path(::testing::TempDir(), "keyboard_tests");
  mkdir(folder.c_str(), 0755);
  folder = kit::join_path(folder, info ? std::string(info->test_suite_name()) + "." + info->name() : "any");
  mkdir(folder.c_str(), 0755);
  return folder;
}

std::string TempPath(const std::string& name) { return kit::join_path(TestFolder(), name); }

int RunPcInProcess(const std::string& script, const std::function<bool()>& poll) {
  plat::ensure_application();
  const std::string path = TempPath("pc_script.txt");
  std::ofstream(path) << script;
  TarvoRunOptions options;
  options.script_path = path;
  QTimer timer;
  bool polling = bool(poll);
  if (polling) {
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (polling && poll()) polling = false;
    });
    timer.start(2);
  }
  return Tarvo_RunSimulator(options);
}

PcOutcome RunPcProgram(const std::string& script) {
  const std::string script_path = TempPath("program_script.txt");
  const std::string errors_path = TempPath("program_errors.txt");
  std::ofstream(script_path) << script;
  const std::string program = std::string(KIT_BINARY_DIR) + "/Tarvo_DEMO_PC";
  const std::string command = "cd '" + TestFolder() + "' && env QT_QPA_PLATFORM=offscreen timeout 300 '" +
                              program + "' --script '" + script_path + "' > /dev/null 2> '" +
                              errors_path + "'";
  PcOutcome outcome;
  const int status = std::system(command.c_str());
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (outcome.code == 124) outcome.code = -1;  // the time limit ended it
  std::ifstream in(errors_path);
  std::stringstream text;
  text << in.rdbuf();
  outcome.errors = text.str();
  return outcome;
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

Picture ReadAsset(const std::string& name) {
  Picture picture;
  const auto image =
      kit::read_bmp_file(std::string(KIT_SOURCE_DIR) + "/devices/keyboard/assets/" + name + ".bmp");
  if (!image) return picture;
  picture.width = image->width;
  picture.height = image->height;
  for (size_t i = 0; i + 2 < image->rgb.size(); i += 3)
    picture.pixels.push_back(uint32_t(image->rgb[i]) << 16 | uint32_t(image->rgb[i + 1]) << 8 |
                             image->rgb[i + 2]);
  return picture;
}

uint32_t PaletteRgb(int index) {
  return uint32_t(PcPalette[index][0]) << 16 | uint32_t(PcPalette[index][1]) << 8 | PcPalette[index][2];
}
