// dravik font --ascii FONT --hanzi FONT -o OUT: the glyphs of the ROM's font area.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/files.h"
#include "tool/cli/arguments.h"
#include "tool/cli/commands.h"
#include "tool/font/font_area.h"

namespace dravik::cli {
namespace {

const char kFontHelp[] =
    "usage: dravik font --ascii FONT --hanzi FONT -o OUT [--hanzi-size N] [--ascii-size N]\n"
    "                  [--baseline N] [--force]\n"
    "\n"
    "Writes the font area of a device ROM to OUT: 256 glyphs of 8 x 16 for the\n"
    "single-byte codes (code c shows character U+00c) at offset 0, then a 16 x 16\n"
    "glyph for every GB2312 position, 94 a zone from zone 0xA1 to 0xF7, at offset\n"
    "4096 (265792 bytes in all). A ROM description includes OUT like any data file.\n"
    "\n"
    "FONT is GNU Unifont's glyph list (.hex), or a TrueType, OpenType, BDF or PCF\n"
    "font. Bitmap glyphs are taken as they are; outline glyphs are drawn in black\n"
    "and white. Characters a font lacks are left blank and listed.\n"
    "\n"
    "  --ascii FONT    the font of the single-byte codes\n"
    "  --hanzi FONT    the font of the GB2312 characters\n"
    "  -o OUT          the file to write\n"
    "  --hanzi-size N  outline size in pixels of the GB2312 glyphs (default 16)\n"
    "  --ascii-size N  outline size of the single-byte glyphs (default: the largest\n"
    "                  up to 16 at which 'M' and 'W' fit 8 pixels)\n"
    "  --baseline N    the cell row just below the baseline (default 14): letters\n"
    "                  stand on row N-1, descenders go below\n"
    "  --force         replace an existing OUT\n";

// Prints to stderr with a pointer to the help and returns kExitUsage.
int usage_error(const std::string& what) {
  std::fprintf(stderr, "dravik font: %s\n(see 'dravik font --help')\n", what.c_str());
  return kExitUsage;
}

// Returns true and leaves out untouched when the option is absent, so callers preset their
// defaults. Returns false for an empty value, trailing text, overflow or a value outside
// low..high; for example "--baseline 0" fails the range 1..kCellHeight.
bool read_number(const Arguments& args, const char* name, int low, int high, int& out) {
  auto text = args.value(name);
  if (!text) return true;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text->c_str(), &end, 10);
  if (text->empty() || errno || *end || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

// Lists at most 12 code points, each as " U+XXXX" with at least four hex digits, then " ..." when
// more remain; 13 missing characters give 12 entries and " ...".
std::string code_points(const std::vector<char32_t>& list) {
  constexpr size_t kShown = 12;
  std::string s;
  for (size_t i = 0; i < list.size() && i < kShown; ++i) {
    // 16 bytes hold " U+", up to 8 hex digits of an unsigned value and the terminator.
    char cp[16];
    std::snprintf(cp, sizeof cp, " U+%04X", static_cast<unsigned>(list[i]));
    s += cp;
  }
  if (list.size() > kShown) s += " ...";
  return s;
}

void report_missing(const char* which, const std::string& font, const std::vector<char32_t>& missing) {
  if (missing.empty()) return;
  std::printf("%s lacks %zu %s character%s (left blank):%s\n", font.c_str(), missing.size(), which,
              missing.size() == 1 ? "" : "s", code_points(missing).c_str());
}

}  // namespace

int cmd_font(int argc, char** argv) {
  // Help is looked for before parsing, so it works even next to arguments that would fail to
  // parse.
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(kFontHelp, stdout);
      return kExitOk;
    }
  }
  const Arguments args =
      parse_arguments(argc, argv, {"--ascii", "--hanzi", "-o", "--hanzi-size", "--ascii-size", "--baseline"}, {"--force"});
  if (!args.error.empty()) return usage_error(args.error);
  // The command takes no positional arguments; every input is named by an option.
  if (!args.positional.empty()) return usage_error("unexpected argument " + args.positional[0]);
  const auto ascii_path = args.value("--ascii"), hanzi_path = args.value("--hanzi"), out = args.value("-o");
  if (!ascii_path || ascii_path->empty()) return usage_error("no font for the single-byte codes: name it with --ascii");
  if (!hanzi_path || hanzi_path->empty()) return usage_error("no font for the GB2312 characters: name it with --hanzi");
  if (!out || out->empty()) return usage_error("no output file given: name it with -o");

  font::Placement ascii_place, hanzi_place;
  // The GB2312 outline size defaults to the cell height, while the single-byte size keeps
  // Placement's own default.
  hanzi_place.pixel_size = font::kCellHeight;
  if (!read_number(args, "--hanzi-size", 4, 64, hanzi_place.pixel_size))
    return usage_error("--hanzi-size takes a size in pixels from 4 to 64");
  if (!read_number(args, "--ascii-size", 4, 64, ascii_place.pixel_size))
    return usage_error("--ascii-size takes a size in pixels from 4 to 64");
  // The baseline starts from ascii_place's default and is then set in both placements, so both
  // fonts' glyphs stand on the same row.
  int baseline = ascii_place.baseline;
  if (!read_number(args, "--baseline", 1, font::kCellHeight, baseline))
    return usage_error("--baseline takes a row from 1 to 16");
  ascii_place.baseline = hanzi_place.baseline = baseline;

  // The existence check comes before any font is read, so a refusal costs no rendering.
  if (kit::file_exists(*out) && !args.has("--force")) {
    std::fprintf(stderr, "dravik font: %s exists (use --force to replace it)\n", out->c_str());
    return kExitRefused;
  }
  font::FontArea area;
  // Opening and rendering report failure by exception. Any std::exception is printed and refused,
  // and nothing is written.
  try {
    auto ascii = font::open_font_file(*ascii_path, font::kAsciiWidth, font::kCellHeight, ascii_place);
    auto hanzi = font::open_font_file(*hanzi_path, font::kHanziWidth, font::kCellHeight, hanzi_place);
    area = font::render_font_area(*ascii, *hanzi);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dravik font: %s\n", e.what());
    return kExitRefused;
  }
  // The write result converts to bool and describes its own failure for the path.
  if (auto written = kit::write_file_atomic(*out, area.bytes.data(), area.bytes.size()); !written) {
    std::fprintf(stderr, "dravik font: %s\n", written.describe(*out).c_str());
    return kExitRefused;
  }
  std::printf("wrote %s: %zu bytes, %d single-byte glyphs, %d GB2312 glyphs\n", out->c_str(), area.bytes.size(),
              area.ascii_drawn, area.hanzi_drawn);
  // Missing characters are reported only after a successful write and do not change the exit code.
  report_missing("single-byte", *ascii_path, area.ascii_missing);
  report_missing("GB2312", *hanzi_path, area.hanzi_missing);
  return kExitOk;
}

}  // namespace dravik::cli
