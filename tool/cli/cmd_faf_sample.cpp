// dravik faf-sample OUT.faf [--force] [--edit]
#include <cstdio>
#include <optional>
#include <string>

#include "tool/cli/arguments.h"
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

}  // namespace

// Writes the sample description to the single positional path with the CliInteraction installed.
// --force answers the overwrite question and --edit decides whether the editor starts.
int cmd_faf_sample(int argc, char** argv) {
  Arguments args;
  if (int code = read_command_arguments("faf-sample", kUsage, argc, argv, {}, {"--force", "--edit"},
                                        "output file", nullptr, args);
      code >= 0)
    return code;
  CliInteraction cli;
  cli.force = args.has("--force");
  cli.edit = args.has("--edit");
  const std::optional<std::string> out = args.positional[0];

  set_interaction(&cli);
  bool written = write_sample_description(*out);
  // Uninstalled right away, so nothing later reaches this local object.
  set_interaction(nullptr);
  if (written) {
    std::printf("%s\n", out->c_str());
    return kExitOk;
  }
  // A failed write has shown its own message, with the reason.
  if (!cli.declined && cli.messages_shown == 0)
    std::fprintf(stderr, "dravik faf-sample: nothing written to %s\n", out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
