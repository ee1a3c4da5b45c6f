/*
 * Slides runs of tiles along one axis. measure_slide turns a pointer offset into a SlideRun: the
 * grabbed tile, the unbroken tiles after it, the empty room beyond them, and a clamped pixel
 * displacement. run_tile_position draws the run while it is held, slide_cells and move_run turn it
 * into whole cells, and slide_accepted judges the moved board once its marks are updated.
 */
#include "devices/tilegame/tile_slide.h"

#include <cstdlib>

SlideDirection slide_direction(int dx, int dy) {
  // Ties go vertical: (5, -5) gives SLIDE_UP, and (0, 0) also gives SLIDE_UP.
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? SLIDE_RIGHT : SLIDE_LEFT;
  return dy > 0 ? SLIDE_DOWN : SLIDE_UP;
}

bool slide_is_horizontal(SlideDirection direction) {
  return direction == SLIDE_LEFT || direction == SLIDE_RIGHT;
}

void slide_step(SlideDirection direction, int* step_row, int* step_column) {
  *step_row = direction == SLIDE_UP ? -1 : direction == SLIDE_DOWN ? 1 : 0;
  *step_column = direction == SLIDE_LEFT ? -1 : direction == SLIDE_RIGHT ? 1 : 0;
}

static int cell_size(SlideDirection direction) {
  return slide_is_horizontal(direction) ? TILE_CELL_WIDTH : TILE_CELL_HEIGHT;
}

static bool forward(SlideDirection direction) {
  return direction == SLIDE_RIGHT || direction == SLIDE_DOWN;
}

SlideRun measure_slide(const TileBoard& board, int row, int column, int dx, int dy) {
  SlideRun run = {row, column, slide_direction(dx, dy), 0, 0, 0};
  int step_row = 0;
  int step_column = 0;
  slide_step(run.direction, &step_row, &step_column);

  int r = row;
  int c = column;
  while (cell_on_board(r, c) && is_tile(board.cells[cell_index(r, c)])) {
    ++run.length;
    r += step_row;
    c += step_column;
  }
  // An empty grabbed cell yields a run whose length, free_cells and displacement are all 0.
  if (run.length == 0) return run;
  while (cell_on_board(r, c) && !is_tile(board.cells[cell_index(r, c)])) {
    ++run.free_cells;
    r += step_row;
    c += step_column;
  }

  // For example, moving right with 2 free cells, a negative dx clamps to 0 and anything past two
  // cell widths clamps to exactly two widths. Left and up clamp the same way with the signs
  // flipped.
  int room = run.free_cells * cell_size(run.direction);
  int offset = slide_is_horizontal(run.direction) ? dx : dy;
  if (forward(run.direction))
    run.displacement = offset < 0 ? 0 : offset > room ? room : offset;
  else
    run.displacement = offset > 0 ? 0 : offset < -room ? -room : offset;
  return run;
}

int slide_cells(SlideDirection direction, int displacement) {
  int size = cell_size(direction);
  int half = size / 2;  // 13 across, 17 down
  // Integer division truncates toward zero, so adding half to positive values and subtracting it
  // from negative ones rounds both to the nearest cell. This gives d and -d equal counts of
  // opposite sign.
  if (displacement > 0) return (displacement + half) / size;
  return (displacement - half) / size;
}

int run_cell(const SlideRun& run, int index) {
  int step_row = 0;
  int step_column = 0;
  slide_step(run.direction, &step_row, &step_column);
  return cell_index(run.row + index * step_row, run.column + index * step_column);
}

void run_tile_position(const SlideRun& run, int index, int* x, int* y) {
  int cell = run_cell(run, index);
  *x = (cell % TILE_COLUMNS) * TILE_CELL_WIDTH;
  *y = (cell / TILE_COLUMNS) * TILE_CELL_HEIGHT;
  if (slide_is_horizontal(run.direction))
    *x += run.displacement;
  else
    *y += run.displacement;
}

int move_run(TileBoard& board, const SlideRun& run, int cells) {
  // The count is kept within 0..free_cells and becomes 0 for an empty run, so a negative count
  // moves nothing.
  if (cells > run.free_cells) cells = run.free_cells;
  if (cells < 0 || run.length == 0) cells = 0;
  int step_row = 0;
  int step_column = 0;
  slide_step(run.direction, &step_row, &step_column);
  int shift = cells * (step_row * TILE_COLUMNS + step_column);
  if (cells > 0) {
    // The far end moves first so no tile is overwritten.
    for (int i = run.length - 1; i >= 0; --i) {
      int from = run_cell(run, i);
      board.cells[from + shift] = board.cells[from];
      board.cells[from] = TILE_EMPTY;
    }
  }
  return run_cell(run, 0) + shift;
}

// Looks from (row, column) in one direction over empty cells and marked
// tiles of any kind for `value`; an unmarked tile or the edge ends the search.
static bool found_past_marks(const TileBoard& board, int row, int column, int step_row,
                             int step_column, uint8_t value) {
  int r = row + step_row;
  int c = column + step_column;
  while (cell_on_board(r, c)) {
    uint8_t other = board.cells[cell_index(r, c)];
    if (other == value) return true;
    if (is_tile(other) && !is_marked(other)) return false;
    r += step_row;
    c += step_column;
  }
  return false;
}

bool slide_accepted(const TileBoard& board, uint8_t grabbed_before, int count_before,
                    int count_after, int new_row, int new_column) {
  uint8_t grabbed_after = board.cells[cell_index(new_row, new_column)];
  bool marked_after = is_marked(grabbed_after);
  // A tile that was not red stands if the slide added a pair of marks (for example, the count
  // going from 4 to 6) or if the tile turned red itself.
  if (!is_marked(grabbed_before)) return count_after >= count_before + 2 || marked_after;

  // A tile that was already red must stay red. With no new marks, it stands only if a tile of its
  // exact stored value can be reached past marks in both its row and its column.
  if (!marked_after) return false;
  if (count_after > count_before) return true;
  bool in_row = found_past_marks(board, new_row, new_column, 0, -1, grabbed_after) ||
                found_past_marks(board, new_row, new_column, 0, 1, grabbed_after);
  bool in_column = found_past_marks(board, new_row, new_column, -1, 0, grabbed_after) ||
                   found_past_marks(board, new_row, new_column, 1, 0, grabbed_after);
  return in_row && in_column;
}
