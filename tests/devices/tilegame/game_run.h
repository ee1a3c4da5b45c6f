// Running the game Tarvo_MJ as a process with a script, and the pictures the
// tests expect of it, composed from the committed tile sheet.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devices/tilegame/tile_board.h"
#include "tests/support/png_picture.h"
#include "tests/support/program_run.h"
#include "devices/tilegame/tile_slide.h"

using GameRun = kit_test::ProgramRun;

// Runs `program` (a file name in the build folder) in the test's temporary
// folder with the script and TARVO_MJ_SEED=seed.
GameRun run_game(const std::string& script, unsigned seed,
                 const std::string& program = "Tarvo_MJ");

std::string temp_path(const std::string& name);

// Pixels 0x00RRGGBB, top row first.
using Pixels = kit_test::RgbPicture;

Pixels read_png(const std::string& path);
// Rows y0 .. y0 + height - 1 of a picture.
Pixels crop_rows(const Pixels& pixels, int y0, int height);

// The board as the game draws it: every cell's picture from the sheet.
Pixels compose_board(const TileBoard& board);
// A held drag drawn over it: the run's cells empty, its tiles displaced.
void compose_held_run(Pixels& picture, const TileBoard& board, const SlideRun& run);

// The deal the game makes with a fixed seed, marks included.
TileBoard dealt_board(unsigned seed);

// The middle of a cell in window coordinates.
inline int cell_x(int column) { return column * TILE_CELL_WIDTH + 13; }
inline int cell_y(int row) { return row * TILE_CELL_HEIGHT + 17; }
