// dravik bin2c IN -o OUT.c [--edit]
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/base/files.h"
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

int usage_error(const char* why) {
  std::fprintf(stderr, "dravik bin2c: %s\n%s", why, kUsage);
  return kExitUsage;
}

}  // namespace

int cmd_bin2c(int argc, char** argv) {
  std::optional<std::string> in, out;
  CliInteraction cli;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kUsage, stdout);
      return kExitOk;
    } else if (!std::strcmp(argv[i], "-o")) {
      if (i + 1 >= argc) return usage_error("-o needs a file name");
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--edit")) {
      cli.edit = true;
    } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      return usage_error((std::string("unknown option ") + argv[i]).c_str());
    } else if (in) {
      return usage_error("only one input file can be given");
    } else {
      in = argv[i];
    }
  }
  if (!in) return usage_error("no input file given");
  if (!out) return usage_error("no output file given (-o OUT.c)");
  if (!kit::file_size(*in)) {
    std::fprintf(stderr, "dravik bin2c: cannot read %s\n", in->c_str());
    return kExitRefused;
  }

  set_interaction(&cli);
  bool written = convert_binary_to_c(*in, *out);
  set_interaction(nullptr);
  if (written) return kExitOk;
  if (cli.messages_shown == 0) std::fprintf(stderr, "dravik bin2c: cannot write %s\n", out->c_str());
  return kExitRefused;
}

}  // namespace dravik::cli
