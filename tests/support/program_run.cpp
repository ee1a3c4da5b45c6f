/*
 * Runs a program through the shell from inside its folder, under timeout and the offscreen Qt
 * platform. Its stdout is discarded, and its stderr goes to a file in that folder, which is read
 * back into the result.
 */
#include "tests/support/program_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/files.h"

namespace kit_test {

ProgramRun run_program(const ProgramCall& call) {
  const std::string errors_path = kit::join_path(call.folder, "program_errors.txt");
  const std::string command = "cd " + shell_quote(call.folder) + " && env QT_QPA_PLATFORM=offscreen " +
                              call.environment + " timeout " + std::to_string(call.timeout_seconds) + " " +
                              shell_quote(call.program) + " " + call.arguments + " > /dev/null 2> " +
                              shell_quote(errors_path);
  ProgramRun run;
  const int status = std::system(command.c_str());
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // timeout exits with 124 when it stops the program. A program that itself returns 124 is also
  // reported as -1, just as an end by a signal is.
  if (run.code == 124) run.code = -1;  // timeout's own code: the limit ended it
  std::ifstream in(errors_path);
  std::stringstream text;
  text << in.rdbuf();
  run.errors = text.str();
  return run;
}

}  // namespace kit_test
