// dravik bin2c IN -o OUT.c [--edit]
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <optional>
#include <string>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/rom/binary_to_c.h"

namespace dravik::cli {
namespace {

const char kUsage[] =
    "usage: dravik bin2c IN -o OUT.c [--edit]\n"
    "Turns any file of at most 1 MiB into a C array Data_<name> (GBK, CR LF).\n"
    "OUT.c is replaced without asking.\n"
    "  -o OUT.c  the C file to write\n"
    "  --edit    open it in the text editor afterwards\n";

}  // namespace

// Checks the input, then converts with the CliInteraction installed, so any message goes to stderr
// and --edit decides whether the editor starts. Returns kExitOk only when the file was written.
int cmd_bin2c(int argc, char** argv) {
  Arguments args;
  if (int code = read_command_arguments("bin2c", kUsage, argc, argv, {}, {"--edit"}, "input file", "file", args);
      code >= 0)
    return code;
  CliInteraction cli;
  cli.edit = args.has("--edit");
  const std::optional<std::string> in = args.positional[0], out = args.value("-o");
  // A missing, unreadable or empty input is refused here. The status call only fetches a reason to
  // print, and with no error code the input is reported as not a regular file.
  if (!kit::file_size(*in)) {
    std::error_code why;
    (void)std::filesystem::status(*in, why);
    std::fprintf(stderr, "dravik bin2c: cannot read %s: %s\n", in->c_str(),
                 why ? why.message().c_str() : "not a regular file");
    return kExitRefused;
  }

  set_interaction(&cli);
  bool written = convert_binary_to_c(*in, *out);
  // Uninstalled right after the call, so no later message goes to this local object once it leaves
  // scope.
  set_interaction(nullptr);
  if (written) return kExitOk;
  // A failed write has shown its own message, with the reason; this is a last resort.
  if (cli.messages_shown == 0) std::fprintf(stderr, "dravik bin2c: nothing written to %s\n", out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
