/*
 * Checks three board helpers against fixed cases: which cell lies under a pointer position, which
 * tile is nearest a cell in one direction, and whether a board holds no tiles.
 */
#include <gtest/gtest.h>

#include "devices/tilegame/tile_board.h"
#include "tests/devices/tilegame/board_picture.h"

TEST(TileBoard, CellUnderPointer) {
  struct Case {
    int x, y;
    bool inside;
    int row, column;
  };
  // (26, 34) is the last pixel of cell (0, 0) and (27, 35) the first of (1, 1); (458, 279) is the
  // last cell (7, 16), and one pixel further right or down is outside; (-26, -34) shows negatives
  // are not rounded into row 0.
  const Case cases[] = {
      {0, 0, true, 0, 0},      {26, 34, true, 0, 0},   {27, 35, true, 1, 1},
      {458, 279, true, 7, 16}, {459, 0, false, 0, 0},  {0, 280, false, 0, 0},
      {-1, 10, false, 0, 0},   {10, -1, false, 0, 0},  {-26, -34, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " y=" << c.y);
    // Starting at -1 makes a call that reports inside without writing row and column fail the
    // checks.
    int row = -1;
    int column = -1;
    ASSERT_EQ(cell_under_pointer(c.x, c.y, &row, &column), c.inside);
    if (c.inside) {
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(column, c.column);
    }
  }
}

TEST(TileBoard, NearestTileSkipsEmptyCells) {
  // The tiles are at (0, 0), (0, 3), (2, 0), (7, 15) and (7, 16); every other cell is empty.
  TileBoard board = board_from({"a..B", "", "c", ".", "", "", "", "...............de"});
  EXPECT_EQ(nearest_tile(board, 0, 1, 0, -1), cell_index(0, 0));
  EXPECT_EQ(nearest_tile(board, 0, 0, 0, 1), cell_index(0, 3));  // start cell excluded
  // -1 means the search left the board without finding a tile.
  EXPECT_EQ(nearest_tile(board, 0, 0, 0, -1), -1);
  EXPECT_EQ(nearest_tile(board, 0, 0, -1, 0), -1);
  // Going down from (0, 0), the search passes the empty row 1 and stops at (2, 0).
  EXPECT_EQ(nearest_tile(board, 0, 0, 1, 0), cell_index(2, 0));
  EXPECT_EQ(nearest_tile(board, 7, 16, 0, -1), cell_index(7, 15));
  EXPECT_EQ(nearest_tile(board, 7, 16, 0, 1), -1);
  // Rows 1 to 5 are empty at column 3, so going up from (6, 3) reaches (0, 3).
  EXPECT_EQ(nearest_tile(board, 6, 3, -1, 0), cell_index(0, 3));
}

TEST(TileBoard, Cleared) {
  TileBoard empty = board_from({});
  EXPECT_TRUE(board_cleared(empty));

  TileBoard last_tile = empty;
  // One tile in the last cell keeps the board from counting as cleared.
  last_tile.cells[TILE_CELLS - 1] = 33;
  EXPECT_FALSE(board_cleared(last_tile));

  TileBoard marked_tile = empty;
  marked_tile.cells[0] = 67;
  EXPECT_FALSE(board_cleared(marked_tile));

  // Every value from 68 up is an empty cell.
  TileBoard odd_empties = empty;
  odd_empties.cells[0] = 68;
  odd_empties.cells[1] = 200;
  EXPECT_TRUE(board_cleared(odd_empties));
}
