/*
 * Helpers for the keyboard tests. Scripts are written to files in the test's scratch folder and
 * then run either in this process through RunSimulator or as the built Tarvo_DEMO_PC program. In
 * the in-process run, an optional poll function is driven by a 2 ms Qt timer. ReadAsset and
 * PaletteRgb turn committed bitmaps and palette entries into the same packed 0x00RRGGBB form that
 * PNG shots use, so pictures can be compared pixel by pixel.
 */
#include "tests/devices/keyboard/pc_support.h"

#include <fstream>

#include <QTimer>

#include "devices/keyboard/pc.h"
#include "platform/base/bmp_reader.h"
#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "tarvo/src/run.h"
#include "tests/support/scratch_folder.h"

using namespace tarvo::detail;

std::string TestFolder() { return kit_test::scratch_folder("keyboard_tests"); }

std::string TempPath(const std::string& name) { return kit_test::scratch_path("keyboard_tests", name); }

int RunPcInProcess(const std::string& script, const std::function<bool()>& poll) {
  // The Qt application object must exist before the QTimer below is created and before the
  // simulator runs.
  plat::ensure_application();
  const std::string path = TempPath("pc_script.txt");
  std::ofstream(path) << script;
  TarvoRunOptions options;
  options.script_path = path;
  QTimer timer;
  bool polling = bool(poll);
  if (polling) {
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // Once poll returns true the flag stays false, so later ticks of the still-running timer no
      // longer call it.
      if (polling && poll()) polling = false;
    });
    timer.start(2);
  }
  return RunSimulator(options);
}

PcOutcome RunPcProgram(const std::string& script) {
  const std::string script_path = TempPath("program_script.txt");
  std::ofstream(script_path) << script;
  return kit_test::run_program({TestFolder(), std::string(KIT_BINARY_DIR) + "/Tarvo_DEMO_PC",
                                "--script " + kit_test::shell_quote(script_path), "", 300});
}

Picture ReadAsset(const std::string& name) {
  Picture picture;
  const auto image =
      kit::read_bmp_file(std::string(KIT_SOURCE_DIR) + "/devices/keyboard/assets/" + name + ".bmp");
  // A missing or unreadable bitmap gives an empty picture of width 0, which the callers' size
  // assertions then reject.
  if (!image) return picture;
  picture.width = image->width;
  picture.height = image->height;
  // The i + 2 bound stops at the last complete red, green, blue triple, so a trailing partial
  // triple is ignored.
  for (size_t i = 0; i + 2 < image->rgb.size(); i += 3)
    picture.pixels.push_back(uint32_t(image->rgb[i]) << 16 | uint32_t(image->rgb[i + 1]) << 8 |
                             image->rgb[i + 2]);
  return picture;
}

uint32_t PaletteRgb(int index) {
  return uint32_t(PcPalette[index][0]) << 16 | uint32_t(PcPalette[index][1]) << 8 | PcPalette[index][2];
}
