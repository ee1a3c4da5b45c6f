/*
 * Helpers for tests that run the built organizer program on a script and inspect its LCD capture.
 * RunOrganizer writes the script into a scratch folder and runs the program with a fixed time.
 * TapLcd, TapSilk and DragSilk turn LCD points and silk-button columns into script lines in face
 * coordinates. ReadLcd turns a PNG capture into 4-bit levels. TextDrawnAt checks those levels
 * against glyphs read from the Rom file, and GoldenMatches converts the levels back to gray for
 * comparison with a stored golden picture.
 */
#include "tests/devices/organizer/program/organizer_run.h"

#include <fstream>

#include "platform/base/files.h"
#include "tests/support/png_picture.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace {

const std::string kProgram = std::string(KIT_BINARY_DIR) + "/Tarvo_DEMP_PDA";

// LCD column 0 is face x 40, row 0 face y 62; the pen area starts at (38, 44).
constexpr int kLcdX = 40, kLcdY = 62;
// The silk-button rows lie 9 and 187 pixels below the top of the pen area.
constexpr int kUpperSilkY = 44 + 9, kLowerSilkY = 44 + 187;

// Columns are 16 pixels wide, and each tap lands 10 pixels into its column. Column 2 gives 38 + 32
// + 10 = 80.
int SilkX(int column) { return 38 + 16 * column + 10; }

}  // namespace

std::string TestFolder() { return kit_test::scratch_folder("organizer_program_tests"); }

std::string TestFile(const std::string& name) { return kit_test::scratch_path("organizer_program_tests", name); }

RunOutcome RunOrganizer(const std::string& script, const std::string& fixedTime) {
  const std::string scriptPath = TestFile("script.txt");
  // The script must be fully written before the run, so the temporary stream is flushed and closed
  // at the end of this statement.
  std::ofstream(scriptPath) << script;
  return kit_test::run_program({TestFolder(), kProgram, "--script " + kit_test::shell_quote(scriptPath),
                                "KIT_FIXED_TIME=" + kit_test::shell_quote(fixedTime), 180});
}

// LCD point (0, 0) becomes the line "click 40 62".
std::string TapLcd(int x, int y) {
  return "click " + std::to_string(kLcdX + x) + " " + std::to_string(kLcdY + y) + "\n";
}

std::string TapSilk(int column, bool upper) {
  return "click " + std::to_string(SilkX(column)) + " " + std::to_string(upper ? kUpperSilkY : kLowerSilkY) + "\n";
}

std::string DragSilk(int fromColumn, int toColumn, bool upper) {
  const std::string y = std::to_string(upper ? kUpperSilkY : kLowerSilkY);
  return "drag " + std::to_string(SilkX(fromColumn)) + " " + y + " " + std::to_string(SilkX(toColumn)) + " " + y +
         "\n";
}

LcdPicture ReadLcd(const std::string& path) {
  const kit_test::RgbPicture rgb = kit_test::read_png(path);
  LcdPicture picture;
  picture.width = rgb.width;
  picture.height = rgb.height;
  picture.levels.reserve(rgb.pixels.size());
  for (const uint32_t colour : rgb.pixels) {
    // A pixel has a level only if all three channels are equal and 255 - gray is a multiple of 17.
    // White 255 gives level 0, black gives 15, and gray 153 gives 6. Anything else gives -1.
    const int gray = static_cast<int>(colour >> 16);
    const bool level = ((colour >> 8) & 0xFF) == uint32_t(gray) && (colour & 0xFF) == uint32_t(gray) &&
                       (255 - gray) % 17 == 0;
    picture.levels.push_back(level ? (255 - gray) / 17 : -1);
  }
  return picture;
}

const std::vector<uint8_t>& DemoRom() {
  // The ROM is read once and cached. A failed read leaves it empty, which TextDrawnAt reports.
  static const std::vector<uint8_t> rom = [] {
    auto bytes = kit::read_file(std::string(KIT_BINARY_DIR) + "/Rom");
    return bytes ? *bytes : std::vector<uint8_t>{};
  }();
  return rom;
}

bool TextDrawnAt(const LcdPicture& lcd, int x, int y, const std::string& text, int fg, int bg,
                 std::string* message) {
  const std::vector<uint8_t>& rom = DemoRom();
  if (rom.size() != 1048576 || lcd.width == 0) {
    *message = "no ROM or no capture";
    return false;
  }
  for (size_t i = 0; i < text.size();) {
    const uint8_t first = static_cast<uint8_t>(text[i]);
    size_t glyph = static_cast<size_t>(first) * 16;
    int width = 8, bytesPerRow = 1;
    // A byte of 0x80 or more with another byte after it selects a 16-pixel glyph of 32 bytes, two
    // per row, after the 4096 bytes of narrow glyphs. For example, bytes A1 A2 start at 4096 + 32.
    // Any other byte uses 16 bytes at byte * 16.
    if (first >= 0x80 && i + 1 < text.size()) {
      const uint8_t second = static_cast<uint8_t>(text[i + 1]);
      glyph = 4096 + static_cast<size_t>((first - 0xA1) * 94 + (second - 0xA1)) * 32;
      width = 16;
      bytesPerRow = 2;
      i += 2;
    } else {
      i += 1;
    }
    for (int row = 0; row < 16; row++) {
      for (int column = 0; column < width; column++) {
        const uint8_t bits = rom[glyph + static_cast<size_t>(row * bytesPerRow + column / 8)];
        // Bit 7 of each glyph byte is the leftmost pixel. Set bits must show fg and clear bits bg.
        const int expected = (bits & (0x80 >> (column % 8))) ? fg : bg;
        const int px = x + column, py = y + row;
        // A glyph pixel that falls outside the capture counts as a mismatch.
        if (px >= lcd.width || py >= lcd.height || lcd.at(px, py) != expected) {
          *message = "character " + std::to_string(i) + " differs at (" + std::to_string(px) + ", " +
                     std::to_string(py) + ")";
          return false;
        }
      }
    }
    x += width;
  }
  return true;
}

::testing::AssertionResult GoldenMatches(const LcdPicture& lcd, const std::string& goldenName,
                                         const std::vector<MaskRect>& mask) {
  // Back to the colours the levels were read from; a pixel of no level is
  // magenta, a colour no LCD capture shows.
  kit_test::RgbPicture picture;
  picture.width = lcd.width;
  picture.height = lcd.height;
  for (const int level : lcd.levels) {
    const uint32_t gray = level < 0 ? 0 : uint32_t(255 - 17 * level);
    picture.pixels.push_back(level < 0 ? 0xFF00FFu : gray << 16 | gray << 8 | gray);
  }
  // Golden pictures are looked up by name under the program's golden folder.
  return kit_test::matches_golden(picture, "tests/devices/organizer/program/golden/" + goldenName, TestFolder(),
                                  mask);
}
