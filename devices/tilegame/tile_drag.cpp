#include "devices/tilegame/tile_drag.h"

#include <cstdlib>

#include "devices/tilegame/tile_marks.h"

static void press(const TileBoard& board, TileDrag& drag, int x, int y) {
  drag.start_x = x;
  drag.start_y = y;
  int row = 0;
  int column = 0;
  if (!cell_under_pointer(x, y, &row, &column)) return;
  drag.row = row;
  drag.column = column;
  drag.dragging = is_tile(board.cells[cell_index(row, column)]);
}

static void release(TileBoard& board, TileDrag& drag, int x, int y, DragReport& report) {
  report.refresh = 2;
  report.released = true;
  drag.dragging = false;

  // Marks are taken from the board as it is now: a pair removed by the right
  // button earlier in this pass is already gone.
  int count_before = update_marks(board);
  drag.undo = board;
  report.run = measure_slide(board, drag.row, drag.column, x - drag.start_x, y - drag.start_y);
  // The grabbed tile may have been removed by the right button meanwhile.
  if (report.run.length == 0) return;

  uint8_t grabbed_before = board.cells[cell_index(drag.row, drag.column)];
  report.cells_moved = std::abs(slide_cells(report.run.direction, report.run.displacement));
  int moved_to = move_run(board, report.run, report.cells_moved);
  int count_after = update_marks(board);
  report.accepted = slide_accepted(board, grabbed_before, count_before, count_after,
                                   moved_to / TILE_COLUMNS, moved_to % TILE_COLUMNS);
  if (!report.accepted) {
    board = drag.undo;
    update_marks(board);
  }
}

DragReport track_drag(TileBoard& board, TileDrag& drag, bool left_button_down, int x, int y) {
  DragReport report = {};
  if (!left_button_down) {
    if (drag.dragging) release(board, drag, x, y, report);
    return report;
  }
  if (!drag.dragging) {
    // Taken again on every pass until the press lands on a tile.
    report.refresh = 1;
    press(board, drag, x, y);
    if (!drag.dragging) return report;
  }
  report.refresh = 1;
  report.run = measure_slide(board, drag.row, drag.column, x - drag.start_x, y - drag.start_y);
  report.show_run = report.run.length > 0;
  return report;
}
