/*
 * Recomputes which tiles are red from scratch. Every mark is first taken off the stored values.
 * Then each tile is compared with its right and lower neighbours, and each empty cell with the
 * nearest tiles on either side of it in its row and its column, so matches separated by empty
 * cells are found from inside the gap. Marks are kept in the cell values as an added TILE_MARK.
 */
#include "devices/tilegame/tile_marks.h"

static bool same_kind(uint8_t a, uint8_t b) {
  return is_tile(a) && is_tile(b) && tile_kind(a) == tile_kind(b);
}

static void mark(TileBoard& board, int index) {
  // The guard stops TILE_MARK being added twice to a tile that belongs to two pairs or is reached
  // from both sides of a gap.
  if (!is_marked(board.cells[index])) board.cells[index] += TILE_MARK;
}

// Marks the nearest tiles on both sides of an empty cell when they match.
static void mark_across_gap(TileBoard& board, int row, int column, int step_row, int step_column) {
  int before = nearest_tile(board, row, column, -step_row, -step_column);
  int after = nearest_tile(board, row, column, step_row, step_column);
  if (before < 0 || after < 0) return;
  if (!same_kind(board.cells[before], board.cells[after])) return;
  mark(board, before);
  mark(board, after);
}

int update_marks(TileBoard& board) {
  // Clearing first lets a tile whose partner was removed or slid away lose its red.
  for (uint8_t& value : board.cells)
    if (is_marked(value)) value -= TILE_MARK;

  for (int row = 0; row < TILE_ROWS; ++row) {
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      int here = cell_index(row, column);
      if (is_tile(board.cells[here])) {
        if (column + 1 < TILE_COLUMNS) {
          int right = cell_index(row, column + 1);
          if (same_kind(board.cells[here], board.cells[right])) {
            mark(board, here);
            mark(board, right);
          }
        }
        if (row + 1 < TILE_ROWS) {
          int below = cell_index(row + 1, column);
          if (same_kind(board.cells[here], board.cells[below])) {
            mark(board, here);
            mark(board, below);
          }
        }
      } else {
        mark_across_gap(board, row, column, 0, 1);
        mark_across_gap(board, row, column, 1, 0);
      }
    }
  }

  int count = 0;
  for (uint8_t value : board.cells)
    if (is_marked(value)) ++count;
  return count;
}
