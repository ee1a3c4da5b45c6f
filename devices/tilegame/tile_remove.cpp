/*
 * Acts on a right click: the clicked tile vanishes with the one tile of identical stored value
 * that lies nearest to it in any of the four directions.
 */
#include "devices/tilegame/tile_remove.h"

bool remove_marked_pair(TileBoard& board, int x, int y) {
  int row = 0;
  int column = 0;
  if (!cell_under_pointer(x, y, &row, &column)) return false;
  int here = cell_index(row, column);
  uint8_t value = board.cells[here];
  if (is_tile(value) && !is_marked(value)) return false;

  // Stored values are compared, so an empty cell never matches anything.
  static const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  int matches = 0;
  int partner = -1;
  for (const auto& step : steps) {
    int other = nearest_tile(board, row, column, step[0], step[1]);
    if (other >= 0 && board.cells[other] == value) {
      ++matches;
      partner = other;
    }
  }
  // Two or more equal partners make the pair ambiguous, so nothing is removed, yet true is still
  // returned.
  if (matches == 1) {
    board.cells[partner] = TILE_EMPTY;
    board.cells[here] = TILE_EMPTY;
  }
  return true;
}
