// A program run as a process, the way a user starts it: in a folder of its
// own, without a display, under a time limit, its stderr kept for the test.
#pragma once
#include <string>

#include "tests/support/shell_quote.h"

namespace kit_test {

struct ProgramCall {
  std::string folder;       // the working folder; the run's stderr is kept there too
  std::string program;      // path of the executable
  std::string arguments;    // as the shell takes them, quoted where needed
  std::string environment;  // "NAME=value ..." besides QT_QPA_PLATFORM=offscreen
  int timeout_seconds = 120;
};

struct ProgramRun {
  int code = -1;        // the exit code; -1 when it did not exit by itself in time
  std::string errors;   // what it wrote on stderr
};

ProgramRun run_program(const ProgramCall& call);

}  // namespace kit_test
