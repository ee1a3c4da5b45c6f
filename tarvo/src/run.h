// Running a simulator program: the entry point's work, usable in-process by
// tests (one run after another in the same process).
#pragma once
#include <string>

// What a run is asked to do besides simulating.
struct TarvoRunOptions {
  std::string script_path;   // "" = no scripted steps
  bool gremlins = false;
  unsigned gremlin_seed = 0;
  int gremlin_count = 0;
  int step_wait_ms = 500;    // at most, for a device main that neither waits nor takes events
  bool update_golden = false;  // expect-* steps write their reference pictures
  std::string record_path;     // "" = no recording
  bool show_version = false;   // print the kit's version and do nothing else
};

namespace tarvo::detail {

// The entry point: reads --script FILE, TARVO_SCRIPT, --gremlins SEED COUNT,
// --step-wait MS, --update-golden and TARVO_UPDATE_GOLDEN, --record FILE,
// makes the Qt application and runs the simulator. Returns the exit code.
// --version prints "PROGRAM VERSION" (the kit's version) and returns 0 at once.
int Run(int argc, char** argv);

// One run of the simulator on the calling thread (which becomes the UI
// thread; a Qt application must exist). Returns the exit code: the quit
// message's, 0 when the start-up fails, 1 after a script error.
int RunSimulator(const TarvoRunOptions& options);

// Reads the options of the command line and the environment. False with a
// message in `error` on a usage error.
bool ParseOptions(int argc, char** argv, TarvoRunOptions& options, std::string& error);

}  // namespace tarvo::detail
