/*
 * Helpers for tests that run the game as a separate process. run_game writes a script into the
 * test's scratch folder and starts the built program there with the seed in its environment. The
 * compose functions rebuild the expected window picture by copying cells from the tile sheet
 * bitmap. dealt_board reproduces the game's board for a seed by dealing and then marking.
 */
#include "tests/devices/tilegame/game_run.h"

#include <fstream>

#include "devices/tilegame/deal_seed.h"
#include "devices/tilegame/tile_deal.h"
#include "devices/tilegame/tile_marks.h"
#include "platform/base/bmp_reader.h"
#include "tests/support/png_picture.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

// A folder of the running test's own, so that tests run side by side never
// share a script, a picture or the folder a game runs in.
std::string temp_path(const std::string& name) { return kit_test::scratch_path("tilegame_tests", name); }

GameRun run_game(const std::string& script, unsigned seed, const std::string& program) {
  const std::string script_path = temp_path("tile_script.txt");
  // The temporary stream is closed at the end of this statement, so the script file is complete
  // before the program starts.
  std::ofstream(script_path) << script;
  return kit_test::run_program({kit_test::scratch_folder("tilegame_tests"), std::string(KIT_BINARY_DIR) + "/" + program,
                                "--script " + kit_test::shell_quote(script_path),
                                "TARVO_MJ_SEED=" + std::to_string(seed)});
}

Pixels read_png(const std::string& path) { return kit_test::read_png(path); }

Pixels crop_rows(const Pixels& pixels, int y0, int height) {
  Pixels out;
  out.width = pixels.width;
  out.height = height;
  // Because rows are stored one after another, rows y0 to y0 + height - 1 form one contiguous
  // range; the caller keeps that range inside the picture.
  out.pixels.assign(pixels.pixels.begin() + static_cast<long>(y0) * pixels.width,
                 pixels.pixels.begin() + static_cast<long>(y0 + height) * pixels.width);
  return out;
}

namespace {

const kit::BmpImage& sheet() {
  // Loaded on first use and then shared by every call.
  static const kit::BmpImage image =
      *kit::read_bmp_file(std::string(KIT_SOURCE_DIR) + "/devices/tilegame/art/IDB_MJ.bmp");
  return image;
}

uint32_t sheet_rgb(int x, int y) {
  const kit::BmpImage& s = sheet();
  // Three bytes a pixel, with p[0] put in the high byte to give the 0x00RRGGBB layout of Pixels.
  const uint8_t* p = &s.rgb[(static_cast<size_t>(y) * s.width + x) * 3];
  return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

// Copies the sheet's picture of a stored value to (x, y) of the picture.
void paint_cell(Pixels& picture, int x, int y, uint8_t value) {
  // A value below TILE_FIRST_EMPTY picks its sheet picture in row-major order, TILE_COLUMNS
  // pictures to a sheet row; for example, value 20 takes column 20 % 17 = 3 of row 1. Every other
  // value uses the picture at (0, 140).
  const int sx = value < TILE_FIRST_EMPTY ? TILE_CELL_WIDTH * (value % TILE_COLUMNS) : 0;
  const int sy = value < TILE_FIRST_EMPTY ? TILE_CELL_HEIGHT * (value / TILE_COLUMNS) : 140;
  for (int dy = 0; dy < TILE_CELL_HEIGHT; ++dy)
    for (int dx = 0; dx < TILE_CELL_WIDTH; ++dx)
      picture.pixels[static_cast<size_t>(y + dy) * picture.width + x + dx] = sheet_rgb(sx + dx, sy + dy);
}

}  // namespace

Pixels compose_board(const TileBoard& board) {
  Pixels picture;
  picture.width = TILE_BOARD_WIDTH;
  picture.height = TILE_BOARD_HEIGHT;
  // Zero-filled before the cells are painted over it.
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  for (int row = 0; row < TILE_ROWS; ++row)
    for (int column = 0; column < TILE_COLUMNS; ++column)
      paint_cell(picture, column * TILE_CELL_WIDTH, row * TILE_CELL_HEIGHT,
                 board.cells[cell_index(row, column)]);
  return picture;
}

void compose_held_run(Pixels& picture, const TileBoard& board, const SlideRun& run) {
  // All cells of the run are blanked first, so blanking a later cell cannot cover a displaced tile
  // painted in the second loop.
  for (int i = 0; i < run.length; ++i) {
    const int cell = run_cell(run, i);
    paint_cell(picture, (cell % TILE_COLUMNS) * TILE_CELL_WIDTH, (cell / TILE_COLUMNS) * TILE_CELL_HEIGHT,
               TILE_EMPTY);
  }
  for (int i = 0; i < run.length; ++i) {
    int x = 0, y = 0;
    run_tile_position(run, i, &x, &y);
    // The value comes from the run's own cell, because the board still holds the tiles there while
    // the drag is held.
    paint_cell(picture, x, y, board.cells[run_cell(run, i)]);
  }
}

TileBoard dealt_board(unsigned seed) {
  TileBoard board = {};
  set_deal_seed(seed);
  deal_tiles(board);
  // Marks are set after the deal, so the composed picture shows the marked pairs.
  update_marks(board);
  return board;
}
