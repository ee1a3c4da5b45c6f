#include <cstdio>

#include "tool/cli/commands.h"

namespace dravik::cli {

// Filled in with the ROM library.
int cmd_bin2c(int, char**) {
  std::fprintf(stderr, "dravik: this command is not available in this build\n");
  return kExitUsage;
}

}  // namespace dravik::cli
