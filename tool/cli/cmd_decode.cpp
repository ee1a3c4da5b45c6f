#include <cstdio>

#include "tool/cli/commands.h"

namespace dravik::cli {

int cmd_decode(int, char**) {
  std::fprintf(stderr, "dravik: this command is not available in this build\n");
  return kExitUsage;
}

}  // namespace dravik::cli
