/*
 * Implements `dravik convert`: it reads and checks the options, builds one ConversionSettings from
 * them, then either hands everything to run_batch or converts a single file itself. The form is
 * chosen from the number of inputs, the output's trailing '/' or suffix, and which paths are
 * existing folders. An option that belongs to only one form is refused in the other. The
 * single-file path installs a CliInteraction for the load and save, so the overwrite question is
 * answered by --force. It then turns the save result into a message and an exit code.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/batch_convert.h"
#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/c_image_writer.h"
#include "tool/convert/conversion.h"
#include "tool/convert/conversion_settings.h"
#include "tool/convert/convert_file.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"
#include "tool/convert/threshold_slider.h"
#include "tool/interaction/messages.h"

namespace dravik::cli {
namespace {

const char kConvertHelp[] =
    "usage: dravik convert IN -o OUT [--scan 0-4] [--bits 1|2|4|8] [--no-header] [--reverse]\n"
    "                     [--thresholds T1,T2,...] [--force] [--edit]\n"
    "       dravik convert IN... -o OUTDIR/ [--to bpp|c] [-r] [-j N] [the options above but --edit]\n"
    "\n"
    "Opens IN (Windows bitmap, JPEG, WBMP or PNG by content; .bpp and .c image files by\n"
    "extension), converts it and writes OUT: a binary image file when OUT ends in .bpp,\n"
    "a C array when it ends in .c.\n"
    "\n"
    "  -o OUT          the file to write\n"
    "  --scan N        0 row by row (default), 1 column by column, 2 byte-vertical bands,\n"
    "                  3 byte-horizontal bands, 4 Nucleus (mode 0 with the Nucleus header)\n"
    "  --bits N        1 (default), 2, 4 gray bits, or 8 for RGB 3:3:2\n"
    "  --no-header     no header in OUT; a .bpp then gets its header in OUT.des\n"
    "  --reverse       mirror the bits of every data byte (1 bit only)\n"
    "  --thresholds L  1, 3 or 15 values for 1, 2 or 4 bits, strictly ascending in 0..765\n"
    "                  (default: evenly spread)\n"
    "  --force         replace an existing OUT without asking\n"
    "  --edit          open a written C file in the text editor\n"
    "\n"
    "Batch form: used when more than one IN is given, when an IN is a folder, when OUT\n"
    "ends in '/', or when OUT names an existing folder and does not end in .bpp or .c.\n"
    "Every IN file is converted, and every picture (.bmp .jpg .jpeg .png .wbmp .bpp .c)\n"
    "of every IN folder; each goes into OUTDIR under its base name, keeping its folder\n"
    "below IN. A failure is reported with its file and the others go on; the exit code\n"
    "is 1 when any failed. An existing output is kept unless --force. On a terminal a\n"
    "progress line is shown; otherwise one line per file written.\n"
    "  --to bpp|c      what to write: binary image files (default) or C arrays\n"
    "  -r              the subfolders of IN folders too\n"
    "  -j N            at most N files at once (default: one per core)\n";

// The help and the --scan message list the modes by hand.
static_assert(kScanModeCount == 5 && kScanModes[4].mode == ScanNucleus, "--scan's help and message list modes 0 to 4");

// Only the tail of s is lowered, so suffix must be written in lower case; "PIC.BPP" matches
// ".bpp".
bool ends_with_ci(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
  return true;
}

// errno is cleared first because strtol sets it only on overflow. *end == '\0' rejects trailing
// text such as "3x". An empty text is refused beforehand because strtol would accept it with end
// at its start. Leading spaces, as in " 3", are still accepted.
bool parse_int(const std::string& text, long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

int usage_error(const std::string& what) {
  std::fprintf(stderr, "dravik convert: %s\n(see 'dravik convert --help')\n", what.c_str());
  return kExitUsage;
}

}  // namespace

int cmd_convert(int argc, char** argv) {
  Arguments args;
  if (int code = read_command_arguments("convert", kConvertHelp, argc, argv,
                                        {"--scan", "--bits", "--thresholds", "--to", "-j"},
                                        {"--no-header", "--reverse", "--force", "--edit", "-r"}, "input file", "file",
                                        args, true);
      code >= 0)
    return code;
  const std::optional<std::string> out = args.value("-o");
  const bool to_bpp = ends_with_ci(*out, ".bpp");
  const bool to_c = ends_with_ci(*out, ".c");
  // One file into a name ending in .bpp or .c is always the single-file form, so
  // that such a command never changes meaning because a folder of that name exists.
  bool batch = args.positional.size() > 1 || out->back() == '/' || (kit::folder_exists(*out) && !to_bpp && !to_c);
  // Any existing folder among the inputs chooses the batch form, even when it is the only input.
  for (const auto& in : args.positional) batch = batch || kit::folder_exists(in);
  if (!batch) {
    // In the single-file form to_bpp or to_c is true from here on, and the save below relies on
    // that.
    if (!to_bpp && !to_c) return usage_error("the output file must end in .bpp or .c");
    for (const char* batch_only : {"--to", "-r", "-j"})
      if (args.has(batch_only)) return usage_error(std::string(batch_only) + " is for converting into a folder");
  } else if (args.has("--edit")) {
    return usage_error("--edit opens one written file: it is not for converting into a folder");
  } else if ((to_bpp || to_c) && out->back() != '/' && !kit::folder_exists(*out)) {
    // A file name where a folder is meant: more likely a slip than a folder to be made.
    return usage_error("several pictures go into a folder, not into " + *out + " (end it with '/')");
  }

  // Starts from the defaults; each flag below overrides only its own field.
  ConversionSettings settings = default_settings();
  if (auto scan = args.value("--scan")) {
    long v;
    if (!parse_int(*scan, v) || !is_scan_mode(v)) return usage_error("--scan takes 0, 1, 2, 3 or 4");
    settings.scanMode = static_cast<ScanMode>(v);
  }
  if (auto bits = args.value("--bits")) {
    long v;
    if (!parse_int(*bits, v) || gray_depth_index(static_cast<int>(v)) < 0)
      return usage_error("--bits takes 1, 2, 4 or 8");
    // gray_depth_index accepted the value, so it fits in uint8_t.
    settings.grayBits = static_cast<uint8_t>(v);
  }
  // Thresholds are spread for the chosen depth before --thresholds is read, so the spread values
  // stay whenever that option is absent. This is why --bits must be handled first.
  spread_thresholds(settings, thresholds_in_use(settings.grayBits));
  if (auto list = args.value("--thresholds")) {
    const int wanted = thresholds_in_use(settings.grayBits);
    if (wanted == 0) return usage_error("8 bits use no thresholds");
    std::vector<long> values;
    size_t start = 0;
    // Splits on commas. For the last piece comma is npos and substr clips the count to the end. An
    // empty piece, as in "1,,2" or a trailing comma, fails parse_int.
    for (;;) {
      size_t comma = list->find(',', start);
      long v;
      if (!parse_int(list->substr(start, comma - start), v) || v < 0 || v > kThresholdScale)
        return usage_error("thresholds are whole numbers from 0 to 765");
      values.push_back(v);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    // Example: --bits 2 with "100,200" is refused with "2 bits use 3 thresholds, not 2".
    if (static_cast<int>(values.size()) != wanted)
      return usage_error(std::to_string(settings.grayBits) + " bit" + (settings.grayBits > 1 ? "s use " : " uses ") +
                         std::to_string(wanted) + " threshold" + (wanted > 1 ? "s" : "") + ", not " +
                         std::to_string(values.size()));
    // Equal neighbours fail as well, so "100,100,200" is refused.
    for (size_t i = 1; i < values.size(); ++i)
      if (values[i] <= values[i - 1]) return usage_error("thresholds must be strictly ascending");
    for (int i = 0; i < wanted; ++i) settings.thresholds[i] = static_cast<int32_t>(values[i]);
  }
  // Nucleus mode keeps its header even with --no-header.
  settings.writeHeader = !args.has("--no-header") || settings.scanMode == ScanNucleus;
  settings.reverseBits = args.has("--reverse");

  if (batch) {
    BatchRequest request;
    request.inputs = args.positional;
    request.out_dir = *out;
    request.settings = settings;
    request.recursive = args.has("-r");
    request.force = args.has("--force");
    if (auto to = args.value("--to")) {
      if (*to != "bpp" && *to != "c") return usage_error("--to takes bpp or c");
      request.to_c = *to == "c";
    }
    if (auto jobs = args.value("-j")) {
      long v;
      if (!parse_int(*jobs, v) || v < 1 || v > 1024) return usage_error("-j takes a number of files at once, from 1 to 1024");
      request.jobs = static_cast<unsigned>(v);
    }
    // run_batch returns 0 or 1, and any nonzero value maps to kExitRefused.
    return run_batch(request) ? kExitRefused : kExitOk;
  }

  CliInteraction ui;
  ui.force = args.has("--force");
  ui.edit = args.has("--edit");
  // Installed before the load and save so that their questions and messages reach this object.
  ScopedInteraction installed(ui);

  const std::string& in = args.positional[0];
  // An empty input file is refused here as well as a missing one.
  if (!kit::file_exists(in) || !kit::file_size(in)) {
    std::fprintf(stderr, "dravik convert: cannot read %s\n", in.c_str());
    return kExitRefused;
  }
  // The command line's flags decide: the mark in a .bpp or .c file's header is not used.
  const std::optional<DeviceImage> converted = read_converted_picture(in, settings);
  if (!converted) {
    ui.show_message(msg::kUnrecognised, msg::kToolCaption, MessageIcon::Exclamation);
    return kExitRefused;
  }
  const DeviceImage& image = *converted;

  // When to_bpp is false, to_c is true, because the single-file form refused any other output name
  // above.
  SaveResult result = to_bpp ? save_bpp_file(*out, image, settings) : save_c_file(*out, image, settings);
  switch (result) {
    // A refusal has already been printed by ask_ok_cancel, with its --force hint.
    case SaveResult::Declined:
      return kExitRefused;
    case SaveResult::Failed:
      // errno is read straight after the save, so the reason shown is the one the save left.
      std::fprintf(stderr, "dravik convert: could not write %s: %s\n", out->c_str(), std::strerror(errno));
      return kExitRefused;
    case SaveResult::SideFileFailed:
      std::fprintf(stderr, "dravik convert: wrote %s but not its header file %s: %s\n", out->c_str(),
                   side_file_path(*out).c_str(), std::strerror(errno));
      return kExitRefused;
    case SaveResult::Written:
      break;
  }
  std::printf("%s\n", written_summary(*out, image, settings, to_bpp).c_str());
  return kExitOk;
}

}  // namespace dravik::cli
