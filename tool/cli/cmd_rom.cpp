// dravik rom DESC.faf -o OUTDIR [--edit]
#include <cstdio>
#include <optional>
#include <string>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/rom/rom_builder.h"

namespace dravik::cli {
namespace {

const char kUsage[] =
    "usage: dravik rom DESC.faf -o OUTDIR [--edit]\n"
    "Runs the ROM description DESC.faf: writes the ROM data file and its index header\n"
    "(both named by the description's first element) into OUTDIR and prints their paths.\n"
    "Relative data file names are found beside DESC.faf. Existing outputs are replaced.\n"
    "  -o OUTDIR  the output folder (it must exist)\n"
    "  --edit     open the index header in the text editor afterwards\n";

}  // namespace

int cmd_rom(int argc, char** argv) {
  Arguments args;
  // A non-negative result is the exit code to end with; only a negative one lets the run go on
  // with args filled.
  if (int code = read_command_arguments("rom", kUsage, argc, argv, {}, {"--edit"}, "description", "folder", args);
      code >= 0)
    return code;
  CliInteraction cli;
  cli.edit = args.has("--edit");
  // Both values are dereferenced below, so the call above must leave a first positional and an -o
  // value whenever it returns a negative code.
  const std::optional<std::string> description = args.positional[0], out_folder = args.value("-o");
  // The folder is checked before anything is built, so a missing folder ends the run with exit
  // code 1 and no output.
  if (!kit::folder_exists(*out_folder)) {
    std::fprintf(stderr, "dravik rom: %s is not a folder\n", out_folder->c_str());
    return kExitRefused;
  }

  cli.folder = *out_folder;
  // cli lives in this stack frame, so it is installed only for the build and removed right after,
  // before the function can return.
  set_interaction(&cli);
  RomRun run = build_rom(*description);
  set_interaction(nullptr);

  // Paths go to stdout whenever files were written, before the stop reason is judged, so a run can
  // print paths and still exit 1.
  if (run.written) {
    std::printf("%s\n%s\n", run.rom_path.c_str(), run.header_path.c_str());
  }
  const char* why = nullptr;
  switch (run.stop) {
    case RomStop::None:
      return kExitOk;
    case RomStop::Unreadable:
      why = "cannot read the description";
      break;
    case RomStop::NoElement:
      why = "the description holds no element; nothing written";
      break;
    case RomStop::BadRomElement:
      why = "the first element has no name or is not followed by '='; nothing written";
      break;
    case RomStop::MissingName:
      why = "a file element has no name; the run stopped there";
      break;
    default:
      break;  // the run has shown its own message
  }
  // why stays null for stops the build reported itself, and then only the exit code 1 marks the
  // failure.
  if (why) std::fprintf(stderr, "dravik rom: %s: %s\n", description->c_str(), why);
  return kExitRefused;
}

}  // namespace dravik::cli
