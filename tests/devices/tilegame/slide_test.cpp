/*
 * Tests each step of sliding a tile. The steps are: choosing a direction from the pointer offset,
 * turning pixels into whole cells, measuring the run of tiles that moves and the room ahead of it,
 * moving that run, placing run tiles while dragging, and judging whether the result is kept. The
 * cases imply cells of 27 by 35 pixels on a board 17 columns wide and 8 rows high.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_slide.h"
#include "tests/devices/tilegame/board_picture.h"

// The larger offset picks the axis, and a tie goes vertical. Down needs a positive dy, so no
// offset at all counts as up.
TEST(SlideDirection, FromPointerOffset) {
  struct Case {
    int dx, dy;
    SlideDirection direction;
  };
  const Case cases[] = {
      {5, 0, SLIDE_RIGHT}, {-5, 0, SLIDE_LEFT}, {0, 5, SLIDE_DOWN},  {0, -5, SLIDE_UP},
      {0, 0, SLIDE_UP},    {5, 5, SLIDE_DOWN},  {-5, 5, SLIDE_DOWN}, {5, -5, SLIDE_UP},
      {6, -5, SLIDE_RIGHT}, {-6, 5, SLIDE_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx=" << c.dx << " dy=" << c.dy);
    EXPECT_EQ(slide_direction(c.dx, c.dy), c.direction);
  }
}

// Rounds to the nearest cell. Half of 27 is 13.5, so 13 gives 0, 14 gives 1 and 41 gives 2. Half
// of 35 is 17.5, so 18 gives 1 and 53 gives 2.
TEST(SlideCells, RoundsHalvesBack) {
  struct Case {
    SlideDirection direction;
    int displacement;
    int cells;
  };
  const Case cases[] = {
      {SLIDE_RIGHT, 0, 0},   {SLIDE_RIGHT, 13, 0},  {SLIDE_RIGHT, 14, 1},  {SLIDE_RIGHT, 40, 1},
      {SLIDE_RIGHT, 41, 2},  {SLIDE_LEFT, 0, 0},    {SLIDE_LEFT, -13, 0},  {SLIDE_LEFT, -14, -1},
      {SLIDE_LEFT, -41, -2}, {SLIDE_DOWN, 17, 0},   {SLIDE_DOWN, 18, 1},   {SLIDE_DOWN, 52, 1},
      {SLIDE_DOWN, 53, 2},   {SLIDE_UP, -17, 0},    {SLIDE_UP, -18, -1},   {SLIDE_UP, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " d=" << c.displacement);
    EXPECT_EQ(slide_cells(c.direction, c.displacement), c.cells);
  }
}

// The run is the grabbed tile plus the tiles touching it ahead in the slide's direction.
// free_cells counts the empty cells before the next tile or the edge. displacement is the offset
// on the slide's axis, capped at free_cells whole cells. For example, "abc..d" pushed right by 100
// gives a run of 3, 2 free cells and 2 * 27 = 54.
TEST(MeasureSlide, RunRoomAndDisplacement) {
  struct Case {
    const char* name;
    std::vector<const char*> board;
    int row, column, dx, dy;
    SlideDirection direction;
    int length, free_cells, displacement;
  };
  const Case cases[] = {
      {"lone tile right", {"a"}, 0, 0, 100, 0, SLIDE_RIGHT, 1, 16, 100},
      {"lone tile left at the edge", {"a"}, 0, 0, -100, 0, SLIDE_LEFT, 1, 0, 0},
      {"pushes the tiles in front", {"abc..d"}, 0, 0, 100, 0, SLIDE_RIGHT, 3, 2, 54},
      {"tiles behind stay", {"..abc"}, 0, 2, -100, 0, SLIDE_LEFT, 1, 2, -54},
      {"the run to the left", {"..abc"}, 0, 4, -30, 5, SLIDE_LEFT, 3, 2, -30},
      {"a full row has no room", {"abcdefghijklmnopq"}, 0, 0, 300, 0, SLIDE_RIGHT, 17, 0, 0},
      {"down with the tile below", {"a", "b"}, 0, 0, 0, 500, SLIDE_DOWN, 2, 6, 210},
      {"down within the room", {"a", "b"}, 0, 0, 3, 100, SLIDE_DOWN, 2, 6, 100},
      {"up stops at a tile", {"c", "", "a"}, 2, 0, 0, -100, SLIDE_UP, 1, 1, -35},
      {"no offset counts as up", {"", "a"}, 1, 0, 0, 0, SLIDE_UP, 1, 1, 0},
      {"marked tiles are tiles", {"aBc."}, 0, 0, 20, 0, SLIDE_RIGHT, 3, 14, 20},
      {"an empty cell is no run", {"a.b"}, 0, 1, 50, 0, SLIDE_RIGHT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlideRun run = measure_slide(board_from(c.board), c.row, c.column, c.dx, c.dy);
    EXPECT_EQ(run.row, c.row);
    EXPECT_EQ(run.column, c.column);
    EXPECT_EQ(run.direction, c.direction);
    EXPECT_EQ(run.length, c.length);
    EXPECT_EQ(run.free_cells, c.free_cells);
    EXPECT_EQ(run.displacement, c.displacement);
  }
}

// move_run shifts the run by at most its free cells (the last case asks for 5 with room for only
// 1) and returns the grabbed tile's new cell index.
TEST(MoveRun, MovesTheRunAndEmptiesWhatItLeaves) {
  struct Case {
    const char* name;
    std::vector<const char*> board;
    int row, column, dx, dy, cells;
    std::vector<const char*> after;
    int grabbed_row, grabbed_column;
  };
  const Case cases[] = {
      {"three pushed right", {"abc..d"}, 0, 0, 100, 0, 2, {"..abcd"}, 0, 2},
      {"only the tiles on the left go left", {"..abc"}, 0, 2, -100, 0, 2, {"a..bc"}, 0, 0},
      {"two pushed down", {".a", ".b"}, 0, 1, 0, 100, 3, {"", "", "", ".a", ".b"}, 3, 1},
      {"up to the top", {"", "", "c"}, 2, 0, 0, -100, 2, {"c"}, 0, 0},
      {"no cells, no change", {"ab.c"}, 0, 0, 5, 0, 0, {"ab.c"}, 0, 0},
      {"never past the room", {"ab.c"}, 0, 0, 100, 0, 5, {".abc"}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = board_from(c.board);
    SlideRun run = measure_slide(board, c.row, c.column, c.dx, c.dy);
    int moved_to = move_run(board, run, c.cells);
    EXPECT_EQ(board_picture(board), board_picture(board_from(c.after)));
    EXPECT_EQ(moved_to, cell_index(c.grabbed_row, c.grabbed_column));
  }
}

// A run tile is drawn at its cell's origin shifted along the slide's axis only, so the 3-pixel
// cross offset is dropped. Tile 1 of the rightward run sits in column 3, giving x = 3 * 27 + 20.
// Upward, only the grabbed tile moves, giving y = 35 - 20.
TEST(RunTilePosition, ShiftedAlongTheAxis) {
  TileBoard board = board_from({"", "..ab"});
  SlideRun across = measure_slide(board, 1, 2, 20, 3);
  int x = 0;
  int y = 0;
  run_tile_position(across, 1, &x, &y);
  EXPECT_EQ(x, 3 * 27 + 20);
  EXPECT_EQ(y, 35);
  SlideRun down = measure_slide(board, 1, 2, 3, -20);
  ASSERT_EQ(down.length, 1);
  run_tile_position(down, 0, &x, &y);
  EXPECT_EQ(x, 2 * 27);
  EXPECT_EQ(y, 35 - 20);
}

// Judged on the board after the slide, marks updated, with the grabbed tile
// at (row, column).
TEST(SlideAccepted, Cases) {
  struct Case {
    const char* name;
    std::vector<const char*> after;
    int row, column;
    bool marked_before;
    int count_before, count_after;
    bool accepted;
  };
  // The cases expect the following. A tile that becomes marked is kept. One that stays unmarked is
  // kept only when the count grows by two or more. One marked before and after is kept when the
  // count grows, or when it has marked partners in both its row and its column. The search for
  // partners passes over marked tiles of other kinds and stops at an unmarked tile. A tile that
  // loses its mark is refused.
  const Case cases[] = {
      {"unmarked, now marked", {"", ".A.A"}, 1, 1, false, 2, 2, true},
      {"unmarked, stays unmarked, two new marks", {"", ".a", "B.B"}, 1, 1, false, 0, 2, true},
      {"unmarked, stays unmarked, one new mark", {"", ".a", "B.B"}, 1, 1, false, 1, 2, false},
      {"unmarked, stays unmarked, no new mark", {"", ".a", "B.B"}, 1, 1, false, 2, 2, false},
      {"marked, still marked, more marks", {"", ".AA"}, 1, 1, true, 2, 3, true},
      {"marked, still marked, same count, partner in the row only", {"", ".A.A"}, 1, 1, true, 2, 2, false},
      {"marked, still marked, same count, partner in the column only", {".A", ".A"}, 1, 1, true, 2, 2, false},
      {"marked, still marked, same count, partners in row and column", {".A", ".A.A"}, 1, 1, true, 3, 3, true},
      {"searches pass over marked tiles of other kinds", {".A", ".AB.A", "..B"}, 1, 1, true, 5, 5, true},
      {"fewer marks but partners in row and column", {".A", ".AB.A", "..B"}, 1, 1, true, 7, 5, true},
      {"an unmarked tile ends the search", {".A", ".b", ".A.A"}, 2, 1, true, 2, 2, false},
      {"marked before, unmarked now", {"", ".a", "B.B"}, 1, 1, true, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = board_from(c.after);
    // The grabbed tile's value before the slide is rebuilt from its kind, with TILE_MARK added
    // when it was marked.
    int kind = tile_kind(board.cells[cell_index(c.row, c.column)]);
    uint8_t before = static_cast<uint8_t>(kind + (c.marked_before ? TILE_MARK : 0));
    EXPECT_EQ(slide_accepted(board, before, c.count_before, c.count_after, c.row, c.column), c.accepted);
  }
}
