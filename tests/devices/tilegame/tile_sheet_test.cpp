// The committed tile sheet IDB_MJ and icon 109: their form, that every kind
// has its own picture and a red marked one, and that the generator draws
// exactly what is committed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "platform/base/bmp_reader.h"
#include "platform/base/files.h"
#include "tests/devices/tilegame/game_run.h"

namespace {

// The committed sheet and icon; the generator tests compare fresh output against these files.
const std::string kArt = std::string(KIT_SOURCE_DIR) + "/devices/tilegame/art/";

// A missing sheet records a failure and returns a default image instead of ending the test.
kit::BmpImage committed_sheet() {
  std::optional<kit::BmpImage> sheet = kit::read_bmp_file(kArt + "IDB_MJ.bmp");
  EXPECT_TRUE(sheet.has_value());
  return sheet.value_or(kit::BmpImage{});
}

// The RGB bytes of the cell at (x, y), 27 x 35.
std::vector<uint8_t> cell_bytes(const kit::BmpImage& sheet, int x, int y) {
  std::vector<uint8_t> bytes;
  for (int dy = 0; dy < 35; ++dy) {
    // The reader gives three bytes per pixel, rows of sheet.width pixels each. So a cell row
    // starts at ((y + dy) * width + x) * 3 and spans 27 * 3 bytes.
    const uint8_t* row = &sheet.rgb[(static_cast<size_t>(y + dy) * sheet.width + x) * 3];
    bytes.insert(bytes.end(), row, row + 27 * 3);
  }
  return bytes;
}

int reddish_pixels(const std::vector<uint8_t>& rgb) {
  int n = 0;
  // A pixel counts as red when its red byte beats both green and blue by more than 60.
  for (size_t i = 0; i + 2 < rgb.size(); i += 3) n += rgb[i] > rgb[i + 1] + 60 && rgb[i] > rgb[i + 2] + 60;
  return n;
}

// 460 by 176 holds 17 cells of 27 across and 5 rows of 35 down, with one pixel to spare each way.
// The empty cell sits in the last row, at y 140.
TEST(TileSheet, SizeDepthAndTheEmptyCell) {
  const kit::BmpImage sheet = committed_sheet();
  EXPECT_EQ(sheet.width, 460);
  EXPECT_EQ(sheet.height, 176);
  EXPECT_EQ(sheet.bits_per_pixel, 8);
  // The empty cell at (0, 140): one light green all over.
  const std::vector<uint8_t> empty = cell_bytes(sheet, 0, 140);
  const uint8_t r = empty[0], g = empty[1], b = empty[2];
  EXPECT_GT(g, 180);
  EXPECT_GT(g, r + 20);
  EXPECT_GT(g, b + 20);
  for (size_t i = 0; i < empty.size(); i += 3) {
    ASSERT_EQ(empty[i], r);
    ASSERT_EQ(empty[i + 1], g);
    ASSERT_EQ(empty[i + 2], b);
  }
}

// Kinds 0 to 33 fill the first two rows, 17 to a row, and each marked face lies 70 pixels (two
// rows) below its plain one. Every plain face must be unique and must differ from its marked face
// and from the empty cell.
TEST(TileSheet, EveryKindHasItsOwnPictureAndARedOne) {
  const kit::BmpImage sheet = committed_sheet();
  std::set<std::vector<uint8_t>> seen;
  for (int kind = 0; kind < 34; ++kind) {
    const int x = 27 * (kind % 17), y = 35 * (kind / 17);
    const std::vector<uint8_t> plain = cell_bytes(sheet, x, y);
    const std::vector<uint8_t> marked = cell_bytes(sheet, x, y + 70);
    EXPECT_TRUE(seen.insert(plain).second) << "kind " << kind << " looks like another kind";
    EXPECT_NE(plain, marked) << "kind " << kind;
    // The marked face is red: most of the tile, against a few red strokes at most.
    EXPECT_GT(reddish_pixels(marked), 400) << "kind " << kind;
    EXPECT_LT(reddish_pixels(plain), 120) << "kind " << kind;
    EXPECT_NE(plain, cell_bytes(sheet, 0, 140)) << "kind " << kind;
  }
}

// Runs the generator into a scratch folder. Its sheet must match the committed file byte for byte,
// and its icon must be a 32 by 32 PNG equal to the committed one.
TEST(TileSheet, GeneratorDrawsWhatIsCommitted) {
  const std::string out = temp_path("art");
  ASSERT_EQ(std::system(("mkdir -p '" + out + "'").c_str()), 0);
  const std::string command = std::string("'") + KIT_BINARY_DIR + "/devices/tilegame/make_tile_art' '" +
                              TILE_UNIFONT_HEX + "' '" + out + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  const auto drawn = kit::read_file(out + "/IDB_MJ.bmp", 1u << 20);
  const auto committed = kit::read_file(kArt + "IDB_MJ.bmp", 1u << 20);
  ASSERT_TRUE(drawn && committed);
  EXPECT_TRUE(*drawn == *committed) << "devices/tilegame/art/IDB_MJ.bmp is not the generator's output";
  const Pixels icon = read_png(out + "/109.png");
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon, read_png(kArt + "109.png")) << "devices/tilegame/art/109.png is not the generator's output";
}

// A glyph list with a single entry lacks the tiles' characters, so the generator must exit with
// status 1. Its error output is discarded.
TEST(TileSheet, GeneratorRefusesAGlyphListWithoutTheTilesCharacters) {
  const std::string list = temp_path("tiny_unifont.hex");
  std::ofstream(list) << "0041:00000000101010101010101010101010\n";
  const std::string command = std::string("'") + KIT_BINARY_DIR + "/devices/tilegame/make_tile_art' '" +
                              list + "' '" + temp_path("") + "' 2>/dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

}  // namespace
