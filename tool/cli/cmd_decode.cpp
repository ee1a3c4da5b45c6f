/*
 * Implements `dravik decode`: it loads a .bpp or .c device image, chosen by suffix, asks before
 * replacing OUT, encodes the picture as PNG and writes it atomically. Each failure prints its
 * reason and returns kExitRefused.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/cli_interaction.h"
#include "tool/cli/commands.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/picture_loaders.h"
#include "tool/convert/png_library.h"
#include "tool/convert/png_writer.h"
#include "tool/interaction/messages.h"

namespace dravik::cli {
namespace {

const char kDecodeHelp[] =
    "usage: dravik decode IN -o OUT.png [--force]\n"
    "\n"
    "Draws a binary image file (.bpp, with its header or its .des side file) or a C image\n"
    "array (.c) back into a PNG picture in the colours of its depth. The file's own header\n"
    "decides size, scan mode and depth.\n";

}  // namespace

int cmd_decode(int argc, char** argv) {
  Arguments args;
  if (int code = read_command_arguments("decode", kDecodeHelp, argc, argv, {}, {"--force"}, "input file", "picture",
                                        args);
      code >= 0)
    return code;
  const std::optional<std::string> out = args.value("-o");

  CliInteraction ui;
  ui.force = args.has("--force");
  ScopedInteraction installed(ui);

  const std::string& in = args.positional[0];
  if (!kit::file_size(in)) {
    std::fprintf(stderr, "dravik decode: cannot read %s\n", in.c_str());
    return kExitRefused;
  }
  // Only the exact suffixes ".c" and ".C" select the C loader. Every other name, whether or not it
  // ends in .bpp, goes to load_bpp_file.
  const bool is_c = in.size() >= 2 && (in.ends_with(".c") || in.ends_with(".C"));
  const std::optional<DeviceDataPicture> loaded = is_c ? load_c_picture(in) : load_bpp_file(in);
  if (!loaded) {
    ui.show_message(msg::kUnrecognised, msg::kToolCaption, MessageIcon::Exclamation);
    return kExitRefused;
  }
  // The overwrite question comes after loading, so a bad input is reported without touching OUT.
  // With --force, ask_ok_cancel returns true at once.
  if (kit::file_exists(*out) && !ui.ask_ok_cancel(msg::kOverwrite, msg::kToolCaption, MessageIcon::Question))
    return kExitRefused;
  std::string png = encode_png(loaded->picture);
  // An empty result means encoding failed. png_library() tells whether the PNG library itself is
  // the cause, and if so its own problem text is shown.
  if (png.empty()) {
    const std::string why = png_library() ? "the picture cannot be encoded" : png_library_problem();
    std::fprintf(stderr, "dravik decode: could not write %s: %s\n", out->c_str(), why.c_str());
    return kExitRefused;
  }
  if (!kit::write_file_atomic(*out, png)) {
    std::fprintf(stderr, "dravik decode: could not write %s: %s\n", out->c_str(), std::strerror(errno));
    return kExitRefused;
  }
  // The size printed is the one the file's header gave.
  std::printf("wrote %s: %dx%d\n", out->c_str(), loaded->picture.width, loaded->picture.height);
  return kExitOk;
}

}  // namespace dravik::cli
