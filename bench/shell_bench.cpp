// Benchmark of the window, offscreen: the time from the start to the first
// presented frame, and from the open command to the presented conversion of
// an 800 x 800 JPEG. Not a test; it prints its figures.
//   shell_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/responders.h"
#include "platform/gui/window.h"
#include "tool/shell/main_window.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void pump() {
  for (;;) {
    if (dravik::run_loop_step(false) == dravik::StepEnded) return;
    plat::Message m;
    if (dravik::g_shell.last_step == dravik::StepWaited && !plat::peek_message(m, false)) return;
  }
}

struct Figures {
  double min, median, max;
};
Figures summary(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point process_start = Clock::now();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::Application application(argc, argv);

  // Start to first frame: window, display, buttons, slider, one present.
  std::vector<double> starts;
  double first_start = 0;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point t0 = Clock::now();
    if (!dravik::create_main_window(plat::SW_SHOWNORMAL)) return 1;
    dravik::start_main_window_contents();
    pump();
    starts.push_back(ms_since(t0));
    if (i == 0) first_start = ms_since(process_start);
    dravik::close_main_window();
    plat::dispatch_pending_messages();
  }

  // An 800 x 800 JPEG with some structure in it.
  const std::filesystem::path jpeg = std::filesystem::temp_directory_path() / "dravik_shell_bench.jpg";
  QImage picture(800, 800, QImage::Format_RGB32);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 800; ++x)
      picture.setPixel(x, y, qRgb(x * 255 / 799, y * 255 / 799, ((x ^ y) & 255)));
  if (!picture.save(QString::fromStdString(jpeg.string()), "JPG", 90)) {
    std::fprintf(stderr, "cannot write the JPEG picture\n");
    return 1;
  }

  plat::ScopedResponders responders;
  responders.file_dialog([&](const plat::FileDialogRequest&) -> std::optional<std::string> {
    return jpeg.string();
  });
  responders.message_box([](const plat::MessageBoxRequest&) -> std::optional<int> { return plat::IDOK; });
  if (!dravik::create_main_window(plat::SW_SHOWNORMAL)) return 1;
  dravik::start_main_window_contents();
  pump();
  std::vector<double> opens;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point t0 = Clock::now();
    plat::post_message(dravik::main_window(), plat::WM_COMMAND, plat::make_wparam(dravik::kCmdOpen, 0), 0);
    pump();
    opens.push_back(ms_since(t0));
    if (dravik::g_device_image.width != 800 ||
        plat::presented_pixel(dravik::main_window(), {320, 86}) == 0xE6DCD2) {
      std::fprintf(stderr, "the picture was not converted and shown\n");
      return 1;
    }
  }
  dravik::close_main_window();
  std::filesystem::remove(jpeg);

  const Figures s = summary(starts), o = summary(opens);
  std::printf("runs: %d\n", runs);
  std::printf("process start to first presented frame: %.1f ms\n", first_start);
  std::printf("window start to first presented frame: min %.2f, median %.2f, max %.2f ms\n", s.min,
              s.median, s.max);
  std::printf("open 800x800 JPEG to presented output:  min %.2f, median %.2f, max %.2f ms\n", o.min,
              o.median, o.max);
  return 0;
}
