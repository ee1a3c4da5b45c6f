// `dravik`: the tool's conversion and ROM commands without a window.
#include <csignal>
#include <cstdio>
#include <cstring>

#include "tool/cli/commands.h"

namespace {

// One entry of the dispatch table: the name matched against argv[1], the function run with the
// arguments after it, and the line print_usage shows for it.
struct Subcommand {
  const char* name;
  int (*run)(int, char**);
  const char* summary;
};

const Subcommand kSubcommands[] = {
    {"convert", dravik::cli::cmd_convert, "convert a picture into device image data (.bpp or .c)"},
    {"decode", dravik::cli::cmd_decode, "draw a binary image file or C image array back into a PNG"},
    {"rom", dravik::cli::cmd_rom, "compose a ROM data file and its index header from a .faf"},
    {"faf-sample", dravik::cli::cmd_faf_sample, "write a sample ROM description"},
    {"faf-folder", dravik::cli::cmd_faf_folder, "write a ROM description for all files of a folder"},
    {"bin2c", dravik::cli::cmd_bin2c, "turn any file of at most 1 MiB into a C array"},
    {"font", dravik::cli::cmd_font, "render the ROM's font area from font files (.hex, TrueType, BDF, PCF)"},
};

void print_usage(FILE* out) {
  std::fprintf(out, "usage: dravik COMMAND [ARGS...]\n\ncommands:\n");
  // %-11s pads each name to 11 columns so the summaries line up; the longest names, faf-sample and
  // faf-folder, have 10 characters.
  for (const auto& sc : kSubcommands) std::fprintf(out, "  %-11s %s\n", sc.name, sc.summary);
  std::fprintf(out, "\n'dravik COMMAND --help' describes one command; 'dravik --version' prints the version.\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write should fail with EFBIG and be reported, not kill us.
  std::signal(SIGXFSZ, SIG_IGN);
  // With no command there is nothing to dispatch: usage goes to stderr with exit code 2, while
  // help asked for goes to stdout with 0.
  if (argc < 2) {
    print_usage(stderr);
    return dravik::cli::kExitUsage;
  }
  if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "help")) {
    print_usage(stdout);
    return dravik::cli::kExitOk;
  }
  if (!std::strcmp(argv[1], "--version")) {
    std::printf("dravik %s\n", KIT_VERSION);  // the project's version, set by the build
    return dravik::cli::kExitOk;
  }
  // The subcommand gets argc - 2 and argv + 2, so 'dravik rom a.faf' calls cmd_rom with argc 1 and
  // argv[0] equal to "a.faf".
  for (const auto& sc : kSubcommands)
    if (!std::strcmp(argv[1], sc.name)) return sc.run(argc - 2, argv + 2);
  std::fprintf(stderr, "dravik: unknown command '%s'\n", argv[1]);
  print_usage(stderr);
  return dravik::cli::kExitUsage;
}
