// dravik faf-sample OUT.faf [--force] [--edit]
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/rom/faf_generators.h"

namespace dravik::cli {
namespace {

const char kUsage[] =
    "usage: dravik faf-sample OUT.faf [--force] [--edit]\n"
    "Writes a commented sample ROM description to OUT.faf (GBK, CR LF).\n"
    "  --force  replace an existing OUT.faf\n"
    "  --edit   open it in the text editor afterwards\n";

int usage_error(const char* why) {
  std::fprintf(stderr, "dravik faf-sample: %s\n%s", why, kUsage);
  return kExitUsage;
}

}  // namespace

int cmd_faf_sample(int argc, char** argv) {
  std::optional<std::string> out;
  CliInteraction cli;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    } else if (!std::strcmp(argv[i], "--force")) {
      cli.force = true;
    } else if (!std::strcmp(argv[i], "--edit")) {
      cli.edit = true;
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return usage_error((std::string("unknown option ") + argv[i]).c_str());
    } else if (out) {
      return usage_error("only one output file can be given");
    } else {
      out = argv[i];
    }
  }
  if (!out) return usage_error("no output file given");

  set_interaction(&cli);
  bool written = write_sample_description(*out);
  set_interaction(nullptr);
  if (written) {
    std::printf("%s\n", out->c_str());
    return kExitOk;
  }
  if (!cli.declined) std::fprintf(stderr, "dravik faf-sample: cannot write %s\n", out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
