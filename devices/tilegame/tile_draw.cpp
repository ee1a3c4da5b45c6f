/*
 * Draws the board and a drag in progress from the tile sheet's cells. set_tile_sources must fill
 * game.sources before any drawing takes place.
 */
#include "devices/tilegame/tile_game.h"

static void draw_cell_picture(const TileGame& game, int x, int y, int source) {
  TarvoRect destination = {x, y, x + TILE_CELL_WIDTH, y + TILE_CELL_HEIGHT};
  Tarvo_DrawSprite(&destination, &game.sources[source], game.sheet, 0);
}

static int source_of(uint8_t value) {
  // Every value from 68 up, TILE_EMPTY included, shows the empty board cell.
  return value < TILE_FIRST_EMPTY ? value : TILE_EMPTY_SOURCE;
}

void set_tile_sources(TileGame& game) {
  // Each value k uses sheet cell (k % 17, k / 17). For example, 40 is marked kind 6 and its
  // rectangle starts at (162, 70) in sheet row 2. The marked kinds fill rows 2 and 3.
  for (int k = 0; k < TILE_FIRST_EMPTY; ++k) {
    int x = TILE_CELL_WIDTH * (k % TILE_COLUMNS);
    int y = TILE_CELL_HEIGHT * (k / TILE_COLUMNS);
    game.sources[k] = {x, y, x + TILE_CELL_WIDTH, y + TILE_CELL_HEIGHT};
  }
  game.sources[TILE_EMPTY_SOURCE] = {0, 140, TILE_CELL_WIDTH, 140 + TILE_CELL_HEIGHT};
}

void draw_board(const TileGame& game) {
  for (int row = 0; row < TILE_ROWS; ++row)
    for (int column = TILE_COLUMNS - 1; column >= 0; --column)
      draw_cell_picture(game, TILE_CELL_WIDTH * column, TILE_CELL_HEIGHT * row,
                        source_of(game.board.cells[cell_index(row, column)]));
}

static void draw_run_cells_empty(const TileGame& game, const SlideRun& run) {
  for (int i = 0; i < run.length; ++i) {
    int cell = run_cell(run, i);
    draw_cell_picture(game, TILE_CELL_WIDTH * (cell % TILE_COLUMNS),
                      TILE_CELL_HEIGHT * (cell / TILE_COLUMNS), TILE_EMPTY_SOURCE);
  }
}

void draw_drag(const TileGame& game, const DragReport& report) {
  // While the button is held, the board has not changed yet. The run's cells are blanked, and then
  // each tile from its board cell is drawn at its displaced position.
  if (report.show_run) {
    draw_run_cells_empty(game, report.run);
    for (int i = 0; i < report.run.length; ++i) {
      int x = 0;
      int y = 0;
      run_tile_position(report.run, i, &x, &y);
      draw_cell_picture(game, x, y, source_of(game.board.cells[run_cell(report.run, i)]));
    }
  } else if (report.released) {
    // The board has changed already (or was put back): its full picture follows.
    draw_run_cells_empty(game, report.run);
    // The board is redrawn over the blanked run's cells.
    draw_board(game);
  }
}
