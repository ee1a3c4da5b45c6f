// dravik faf-folder DIR -o OUT.faf [--force] [--edit]
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/base/files.h"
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

int usage_error(const char* why) {
  std::fprintf(stderr, "dravik faf-folder: %s\n%s", why, kUsage);
  return kExitUsage;
}

}  // namespace

int cmd_faf_folder(int argc, char** argv) {
  std::optional<std::string> folder, out;
  CliInteraction cli;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    } else if (!std::strcmp(argv[i], "-o")) {
      if (i + 1 >= argc) return usage_error("-o needs a file name");
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--force")) {
      cli.force = true;
    } else if (!std::strcmp(argv[i], "--edit")) {
      cli.edit = true;
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return usage_error((std::string("unknown option ") + argv[i]).c_str());
    } else if (folder) {
      return usage_error("only one folder can be given");
    } else {
      folder = argv[i];
    }
  }
  if (!folder) return usage_error("no folder given");
  if (!out) return usage_error("no output file given (-o OUT.faf)");
  if (!kit::folder_exists(*folder)) {
    std::fprintf(stderr, "dravik faf-folder: cannot list %s\n", folder->c_str());
    return kExitRefused;
  }

  set_interaction(&cli);
  bool written = write_folder_description(*folder, *out);
  set_interaction(nullptr);
  if (written) {
    std::printf("%s\n", out->c_str());
    return kExitOk;
  }
  if (!cli.declined)
    std::fprintf(stderr, "dravik faf-folder: cannot list %s or write %s\n", folder->c_str(),
                 out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
