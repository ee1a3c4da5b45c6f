/*
 * Converts pointer positions to cells and scans the board for tiles. Marked tiles count as tiles.
 */
#include "devices/tilegame/tile_board.h"

bool cell_under_pointer(int x, int y, int* row, int* column) {
  // Division rounds toward zero, so without this test x = -5 would land in column 0.
  if (x < 0 || y < 0) return false;
  int c = x / TILE_CELL_WIDTH;
  int r = y / TILE_CELL_HEIGHT;
  if (c >= TILE_COLUMNS || r >= TILE_ROWS) return false;
  *row = r;
  *column = c;
  return true;
}

int nearest_tile(const TileBoard& board, int row, int column, int step_row, int step_column) {
  int r = row + step_row;
  int c = column + step_column;
  // Stops at the first cell off the board.
  while (cell_on_board(r, c)) {
    if (is_tile(board.cells[cell_index(r, c)])) return cell_index(r, c);
    r += step_row;
    c += step_column;
  }
  return -1;
}

bool board_cleared(const TileBoard& board) {
  for (uint8_t value : board.cells)
    if (is_tile(value)) return false;
  return true;
}
