/*
 * Drives track_drag as the game loop does, calling update_marks before each pass, and checks what
 * each pass reports and leaves on the board. The cases cover when a press starts a drag, how far
 * the grabbed run follows the pointer, how many cells a release moves, and whether the move is
 * kept or undone. drag_tile runs one full press, hold and release on a fresh TileDrag, so no case
 * inherits drag state from another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/tilegame/tile_drag.h"
#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_remove.h"
#include "tests/devices/tilegame/board_picture.h"

namespace {

// The 13 and 17 offsets put the point inside the cell, the same as cell_x and cell_y in
// game_run.h.
int x_of(int column) { return column * TILE_CELL_WIDTH + 13; }
int y_of(int row) { return row * TILE_CELL_HEIGHT + 17; }

// One game-loop pass as the game runs it: marks first, then the drag.
DragReport pass(TileBoard& board, TileDrag& drag, bool down, int x, int y) {
  update_marks(board);
  return track_drag(board, drag, down, x, y);
}

// Presses on the cell (row, column), holds while moving by (dx, dy), releases.
DragReport drag_tile(TileBoard& board, int row, int column, int dx, int dy) {
  // Zeroed, so no drag is in progress before the press.
  TileDrag drag = {};
  pass(board, drag, true, x_of(column), y_of(row));
  pass(board, drag, true, x_of(column) + dx, y_of(row) + dy);
  return pass(board, drag, false, x_of(column) + dx, y_of(row) + dy);
}

}  // namespace

TEST(TrackDrag, PressOnAnEmptyCellOrOutsideIsTakenAgain) {
  TileBoard board = board_from({"", ".a"});
  update_marks(board);
  TileBoard before = board;
  TileDrag drag = {};
  struct Pass {
    int x, y;
    bool dragging;
  };
  // The button stays down on every pass. A press on an empty cell or off the board starts no drag,
  // so the next pass is treated as a new press. start_x and start_y follow every pass, and only
  // the last pass grabs (1, 1).
  const Pass passes[] = {
      {x_of(0), y_of(0), false},  // empty cell
      {500, y_of(1), false},      // right of the board
      {-3, y_of(1), false},       // left of the board
      {x_of(1), y_of(1), true},   // the tile: the drag begins here
  };
  for (const Pass& p : passes) {
    SCOPED_TRACE(testing::Message() << "x=" << p.x << " y=" << p.y);
    DragReport report = pass(board, drag, true, p.x, p.y);
    EXPECT_EQ(report.refresh, 1);
    EXPECT_EQ(drag.dragging, p.dragging);
    EXPECT_EQ(report.show_run, p.dragging);
    EXPECT_FALSE(report.released);
    EXPECT_EQ(drag.start_x, p.x);
    EXPECT_EQ(drag.start_y, p.y);
  }
  EXPECT_EQ(drag.row, 1);
  EXPECT_EQ(drag.column, 1);
  // Presses alone never change the board.
  EXPECT_TRUE(board == before);
}

TEST(TrackDrag, HeldDragReportsTheRunWithoutChangingTheBoard) {
  TileBoard board = board_from({"ab...c"});
  update_marks(board);
  TileBoard before = board;
  TileDrag drag = {};
  pass(board, drag, true, x_of(0), y_of(0));
  struct Hold {
    int dx, dy;
    SlideDirection direction;
    int length, displacement;
  };
  // Right 40 is shown in full. Right 200 is held at 81 because a and b can only cross the three
  // empty cells before c, 3 × 27. Left and up are blocked at the edge, giving 0. Down 400 stops at
  // 245, seven rows of 35. The larger of |dx| and |dy| picks the direction: 200 over 10 goes
  // right, and -9 over 3 goes up.
  const Hold holds[] = {
      {40, 0, SLIDE_RIGHT, 2, 40},  {200, 10, SLIDE_RIGHT, 2, 81},  {-30, 0, SLIDE_LEFT, 1, 0},
      {0, 50, SLIDE_DOWN, 1, 50},   {0, 400, SLIDE_DOWN, 1, 245},   {3, -9, SLIDE_UP, 1, 0},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(testing::Message() << "dx=" << h.dx << " dy=" << h.dy);
    DragReport report = pass(board, drag, true, x_of(0) + h.dx, y_of(0) + h.dy);
    EXPECT_EQ(report.refresh, 1);
    EXPECT_TRUE(report.show_run);
    EXPECT_FALSE(report.released);
    EXPECT_EQ(report.run.direction, h.direction);
    EXPECT_EQ(report.run.length, h.length);
    EXPECT_EQ(report.run.displacement, h.displacement);
    // Holding only reports the run; the board changes only on release.
    EXPECT_TRUE(board == before);
  }
}

TEST(TrackDrag, RefreshOnPressHoldReleaseAndNothingWhenIdle) {
  TileBoard board = board_from({"a", ".a"});
  TileDrag drag = {};
  // refresh is 0 when idle, 1 on press and hold, and 2 on the release pass, then 0 again.
  EXPECT_EQ(pass(board, drag, false, 5, 5).refresh, 0);
  EXPECT_EQ(pass(board, drag, true, x_of(0), y_of(0)).refresh, 1);
  EXPECT_EQ(pass(board, drag, true, x_of(0) + 5, y_of(0)).refresh, 1);
  DragReport release = pass(board, drag, false, x_of(0) + 5, y_of(0));
  EXPECT_EQ(release.refresh, 2);
  EXPECT_TRUE(release.released);
  EXPECT_FALSE(drag.dragging);
  EXPECT_EQ(pass(board, drag, false, x_of(0) + 5, y_of(0)).refresh, 0);
}

// A tile at (2, 2) that matches when moved one cell in any direction.
TEST(TrackDrag, ThresholdsAndRounding) {
  const std::vector<const char*> start = {"", "...a", "..a", ".a"};
  struct Case {
    int dx, dy;
    int cells;
    bool accepted;
    std::vector<const char*> after;
  };
  // Half a cell is the threshold. Across a 27-pixel cell, 13 rounds to 0 and 14 to 1; down a
  // 35-pixel cell, 17 rounds to 0 and 18 to 1. 40 still rounds to one cell, 41 rounds to two, and
  // a two-cell slide that makes no match is undone.
  const Case cases[] = {
      {13, 0, 0, false, start},
      {14, 0, 1, true, {"", "...A", "...A", ".a"}},
      {40, 0, 1, true, {"", "...A", "...A", ".a"}},
      {41, 0, 2, false, start},  // two cells make no match: undone
      {-13, 0, 0, false, start},
      {-14, 0, 1, true, {"", "...a", ".A", ".A"}},
      {0, 17, 0, false, start},
      {0, 18, 1, true, {"", "...a", "", ".AA"}},
      {0, -17, 0, false, start},
      {0, -18, 1, true, {"", "..AA", "", ".a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx=" << c.dx << " dy=" << c.dy);
    TileBoard board = board_from(start);
    DragReport report = drag_tile(board, 2, 2, c.dx, c.dy);
    EXPECT_TRUE(report.released);
    EXPECT_EQ(report.cells_moved, c.cells);
    EXPECT_EQ(report.accepted, c.accepted);
    // The expected boards include the marks set by update_marks on the release pass.
    EXPECT_EQ(board_picture(board), board_picture(board_from(c.after)));
  }
}

TEST(TrackDrag, SlidesAlongARow) {
  struct Case {
    const char* name;
    std::vector<const char*> board;
    int row, column, dx, dy;
    int cells;
    bool accepted;
    std::vector<const char*> after;
  };
  // The full row has no gap, so a 300-pixel drag moves nothing. The a...a case moves a one cell
  // yet is refused, because a already had its partner. In the last case the moved a has no
  // partner, but the gap it leaves lets the two b tiles match, and the move is kept.
  const Case cases[] = {
      {"a full row moves nothing", {"abcdefghijklmnopq", "a"}, 0, 0, 300, 0, 0, false,
       {"Abcdefghijklmnopq", "A"}},
      {"the leftmost of three pushes all three right", {"abc", ".a"}, 0, 0, 14, 0, 1, true,
       {".Abc", ".A"}},
      {"to the left only it and the tiles left of it move", {".dabc", ".a"}, 0, 2, -20, 0, 1, true,
       {"dA.bc", ".A"}},
      {"a marked tile that gains a partner", {"a.a", ".a"}, 0, 0, 14, 0, 1, true, {".AA", ".A"}},
      {"a marked tile that only keeps its partner", {"a...a"}, 0, 0, 14, 0, 1, false, {"A...A"}},
      {"opening a gap between two others", {"bab", ".", "", "", "", "", "", "c"}, 0, 1, 0, 40, 1, true,
       {"B.B", ".a", "", "", "", "", "", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = board_from(c.board);
    DragReport report = drag_tile(board, c.row, c.column, c.dx, c.dy);
    EXPECT_EQ(report.cells_moved, c.cells);
    EXPECT_EQ(report.accepted, c.accepted);
    EXPECT_EQ(board_picture(board), board_picture(board_from(c.after)));
  }
}

TEST(TrackDrag, UndoRestoresTheBoardExactly) {
  TileBoard board = board_from({"aa.b", "", "c..c", "defgh", "d"});
  update_marks(board);
  TileBoard before = board;
  TileDrag drag = {};
  // Grabs the b at (0, 3). 40 down with 2 across is one cell down, where no other b matches, so
  // the release undoes the move.
  pass(board, drag, true, x_of(3), y_of(0));
  pass(board, drag, true, x_of(3) + 2, y_of(0) + 40);
  DragReport report = pass(board, drag, false, x_of(3) + 2, y_of(0) + 40);
  EXPECT_TRUE(report.released);
  EXPECT_EQ(report.cells_moved, 1);
  EXPECT_FALSE(report.accepted);
  EXPECT_TRUE(board == before);
  // drag.undo is the board as it stood before the drag, and the board equals it after the undo.
  EXPECT_TRUE(drag.undo == before);
  // The release reports the run where it stood, for drawing its cells empty.
  EXPECT_EQ(report.run.row, 0);
  EXPECT_EQ(report.run.column, 3);
  EXPECT_EQ(report.run.direction, SLIDE_DOWN);
  EXPECT_EQ(report.run.length, 1);
}

TEST(TrackDrag, GrabbedTileRemovedDuringTheDrag) {
  TileBoard board = board_from({"a.a", "b"});
  TileDrag drag = {};
  pass(board, drag, true, x_of(0), y_of(0));
  EXPECT_TRUE(remove_marked_pair(board, x_of(0), y_of(0)));  // the right button meanwhile
  DragReport held = pass(board, drag, true, x_of(0) + 30, y_of(0));
  EXPECT_EQ(held.refresh, 1);
  // The grabbed cell is empty now, so there is no run to show.
  EXPECT_FALSE(held.show_run);
  EXPECT_TRUE(drag.dragging);  // no other tile is grabbed while the button stays down
  DragReport release = pass(board, drag, false, x_of(0) + 30, y_of(0));
  EXPECT_EQ(release.refresh, 2);
  EXPECT_TRUE(release.released);
  // Nothing moves on release because the grabbed tile is gone; the removed pair stays removed.
  EXPECT_EQ(release.cells_moved, 0);
  EXPECT_EQ(board_picture(board), board_picture(board_from({"", "b"})));
}
