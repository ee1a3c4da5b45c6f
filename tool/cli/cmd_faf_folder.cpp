// dravik faf-folder DIR -o OUT.faf [--force] [--edit]
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <optional>
#include <string>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/rom/faf_generators.h"

namespace dravik::cli {
namespace {

const char kUsage[] =
    "usage: dravik faf-folder DIR -o OUT.faf [--force] [--edit]\n"
    "Writes a ROM description to OUT.faf that lists every file of DIR (no subfolders)\n"
    "by its absolute path, in name order, each with a macro made from its name.\n"
    "  -o OUT.faf  the description to write\n"
    "  --force     replace an existing OUT.faf\n"
    "  --edit      open it in the text editor afterwards\n";

}  // namespace

// Checks that the folder exists, then writes the description with the CliInteraction installed, so
// --force answers the overwrite question and --edit decides whether the editor starts.
int cmd_faf_folder(int argc, char** argv) {
  Arguments args;
  if (int code = read_command_arguments("faf-folder", kUsage, argc, argv, {}, {"--force", "--edit"}, "folder",
                                        "file", args);
      code >= 0)
    return code;
  CliInteraction cli;
  cli.force = args.has("--force");
  cli.edit = args.has("--edit");
  const std::optional<std::string> folder = args.positional[0], out = args.value("-o");
  if (!kit::folder_exists(*folder)) {
    std::error_code why;
    // The iterator is opened only to get an error code saying why the folder cannot be listed. If
    // opening raises no error, not_a_directory is reported instead.
    std::filesystem::directory_iterator listing(*folder, why);
    std::fprintf(stderr, "dravik faf-folder: cannot list %s: %s\n", folder->c_str(),
                 (why ? why : std::make_error_code(std::errc::not_a_directory)).message().c_str());
    return kExitRefused;
  }

  set_interaction(&cli);
  bool written = write_folder_description(*folder, *out);
  set_interaction(nullptr);
  // On success only the output path is printed to stdout.
  if (written) {
    std::printf("%s\n", out->c_str());
    return kExitOk;
  }
  // The listing and the write each show their own message, with the reason.
  if (!cli.declined && cli.messages_shown == 0)
    std::fprintf(stderr, "dravik faf-folder: nothing written to %s\n", out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
