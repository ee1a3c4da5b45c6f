// The entry point's work: options, the Qt application, one run of the
// simulator and its message loop, with or without a driver of scripted steps.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/responders.h"
#include "platform/gui/window.h"
#include "tarvo/src/run.h"
#include "tarvo/src/script.h"
#include "tarvo/src/script_golden.h"
#include "tarvo/src/script_record.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

bool tarvo::detail::ParseOptions(int argc, char** argv, TarvoRunOptions& options,
                                 std::string& error) {
  if (const char* script = std::getenv("TARVO_SCRIPT"); script != nullptr && *script != 0)
    options.script_path = script;
  if (const char* update = std::getenv("TARVO_UPDATE_GOLDEN"); update != nullptr && *update != 0 &&
      std::strcmp(update, "0") != 0)
    options.update_golden = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--script") {
      if (i + 1 >= argc) {
        error = "--script needs a file";
        return false;
      }
      options.script_path = argv[++i];
    } else if (arg == "--gremlins") {
      char* end = nullptr;
      if (i + 2 >= argc) {
        error = "--gremlins needs SEED COUNT";
        return false;
      }
      const unsigned long seed = std::strtoul(argv[i + 1], &end, 10);
      if (*argv[i + 1] == 0 || *end != 0) {
        error = "--gremlins: SEED must be a number";
        return false;
      }
      const long count = std::strtol(argv[i + 2], &end, 10);
      if (*argv[i + 2] == 0 || *end != 0 || count < 0 || count > 1000000) {
        error = "--gremlins: COUNT must be a number 0..1000000";
        return false;
      }
      options.gremlins = true;
      options.gremlin_seed = unsigned(seed);
      options.gremlin_count = int(count);
      i += 2;
    } else if (arg == "--step-wait") {
      char* end = nullptr;
      const long ms = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
      if (i + 1 >= argc || *argv[i + 1] == 0 || *end != 0 || ms < 0 || ms > 3600000) {
        error = "--step-wait needs milliseconds 0..3600000";
        return false;
      }
      options.step_wait_ms = int(ms);
      ++i;
    } else if (arg == "--version") {
      options.show_version = true;
    } else if (arg == "--update-golden") {
      options.update_golden = true;
    } else if (arg == "--record") {
      if (i + 1 >= argc) {
        error = "--record needs a file";
        return false;
      }
      options.record_path = argv[++i];
    }
    // Anything else belongs to Qt or to the device program.
  }
  // A recording is of what a user does, not of scripted steps.
  if (!options.record_path.empty() && (!options.script_path.empty() || options.gremlins)) {
    error = "--record cannot be combined with --script, TARVO_SCRIPT or --gremlins";
    return false;
  }
  return true;
}

namespace {

// Unattended runs answer the library's message boxes themselves and say what
// they showed on stderr.
void install_unattended_responders(plat::ScopedResponders& responders) {
  responders.message_box([](const plat::MessageBoxRequest& request) -> std::optional<int> {
    std::fprintf(stderr, "message box [%s]: %s\n", request.caption.c_str(), request.text.c_str());
    return plat::IDOK;
  });
  responders.popup_menu([](const std::vector<plat::MenuItem>&, plat::Point) {
    return TakePopupChoice();
  });
}

bool driven(const TarvoRunOptions& options) {
  return !options.script_path.empty() || options.gremlins;
}

}  // namespace

int tarvo::detail::RunSimulator(const TarvoRunOptions& options) {
  std::vector<TarvoStep> steps;
  if (!options.script_path.empty()) {
    auto bytes = kit::read_file(options.script_path, 16u << 20);
    if (!bytes) {
      std::fprintf(stderr, "cannot read script %s\n", options.script_path.c_str());
      return 1;
    }
    std::string error;
    if (!ParseScript(std::string(bytes->begin(), bytes->end()), steps, error)) {
      std::fprintf(stderr, "%s: %s\n", options.script_path.c_str(), error.c_str());
      return 1;
    }
  }

  if (std::string error;
      !options.record_path.empty() && !BeginRecording(options.record_path, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Whatever way the run ends, what is pending of a recording is written.
  struct EndRecording {
    ~EndRecording() { tarvo::detail::EndRecording(); }
  } end_recording;

  plat::ScopedResponders responders;
  if (driven(options)) install_unattended_responders(responders);

  // The record of the previous run (tests run several) goes only now: every
  // thread of that run has ended.
  delete g_tarvo;
  g_tarvo = new TarvoState;
  TarvoState* t = g_tarvo;

  if (!StartUp()) {
    if (plat::Window* window = t->shared.window) {
      t->shared.quitting = 1;
      if (t->drawing.surface_lock) ShutDown();
      plat::destroy_window(window);
      t->shared.window = nullptr;
      plat::Message quit;
      while (plat::peek_message(quit, true)) {}
    }
    return 0;
  }

  bool failed = false;
  if (!driven(options)) {
    while (MessageLoopPass(1)) {}
  } else {
    // The gremlins come first, so that a script can look at what they left.
    std::vector<TarvoStep> all;
    if (options.gremlins)
      AddGremlins(all, options.gremlin_seed, options.gremlin_count, t->desc.window_width,
                  t->desc.window_height);
    all.insert(all.end(), steps.begin(), steps.end());
    BeginGolden(options.update_golden);
    BeginDriving(std::move(all), options.step_wait_ms);
    unsigned seen = t->ui.idle_passes;
    bool exiting = false;
    while (MessageLoopPass(0)) {
      // A step only after a pass has found the queue empty, so that the face
      // keys and the pen have seen the previous step.
      if (exiting || t->shared.quitting || t->ui.idle_passes == seen) continue;
      const int result = DriveStep();
      seen = t->ui.idle_passes;
      if (result != 0) {
        failed = result < 0;
        exiting = true;
        Tarvo_Exit();
      }
    }
  }

  plat::Window* window = t->shared.window;
  t->shared.window = nullptr;
  if (window != nullptr) plat::destroy_window(window);
  return failed ? 1 : t->ui.exit_code;
}

int tarvo::detail::Run(int argc, char** argv) {
  TarvoRunOptions options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (options.show_version) {
    // KIT_VERSION comes from the kit's project version (tarvo/CMakeLists.txt).
    std::printf("%s %s\n", kit::base_name(argc > 0 && argv[0] ? argv[0] : "tarvo").c_str(), KIT_VERSION);
    return 0;
  }
  // Unattended runs need no display: without one they run offscreen.
  if ((!options.script_path.empty() || options.gremlins) && std::getenv("QT_QPA_PLATFORM") == nullptr &&
      std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  plat::Application application(argc, argv);
  return RunSimulator(options);
}
