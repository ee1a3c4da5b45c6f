/*
 * Checks update_marks on boards drawn as text. Each string is a row, a lowercase letter is a tile
 * kind, the uppercase letter is that kind marked, and a dot is an empty cell. The cases expect a
 * tile to be marked when another of its kind faces it along its row or column with only empty
 * cells between. Old marks are expected to be cleared, and the returned count is the number of
 * marked tiles. A second call must change neither the board nor the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/tilegame/tile_marks.h"
#include "tests/devices/tilegame/board_picture.h"

namespace {

// One table row: the board before marking, the board expected after it, and the count update_marks
// should return.
struct MarksCase {
  const char* name;
  std::vector<const char*> board;
  std::vector<const char*> marked;
  int count;
};

}  // namespace

TEST(UpdateMarks, Cases) {
  const MarksCase cases[] = {
      {"next to each other in a row", {"aa"}, {"AA"}, 2},
      {"next to each other in a column", {"a", "a"}, {"A", "A"}, 2},
      {"through a gap in a row", {"a...a"}, {"A...A"}, 2},
      {"through a gap in a column", {".b", "", "", ".b"}, {".B", "", "", ".B"}, 2},
      {"across the whole row", {"a...............a"}, {"A...............A"}, 2},
      {"down the whole column", {"c", "", "", "", "", "", "", "c"}, {"C", "", "", "", "", "", "", "C"}, 2},
      {"another tile between", {"a.b.a"}, {"a.b.a"}, 0},
      {"three with gaps", {"a.a..a"}, {"A.A..A"}, 3},
      {"different kinds touching", {"ab", "ba"}, {"ab", "ba"}, 0},
      {"a partner in the row and in the column counts once", {"a.a", "", "a"}, {"A.A", "", "A"}, 3},
      {"old marks are taken away", {"A.B", "C"}, {"a.b", "c"}, 0},
      {"a gap with a tile on one side only", {"....a"}, {"....a"}, 0},
      {"lone tiles at the edges", {"a...............b", "", "", "", "", "", "", "b...............a"},
       {"a...............b", "", "", "", "", "", "", "b...............a"}, 0},
      {"the inner pair blocks the outer one", {"ab.ba"}, {"aB.Ba"}, 2},
      {"an empty board", {}, {}, 0},
  };
  // All cases run in one test, so SCOPED_TRACE attaches the case's name to any failure.
  for (const MarksCase& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = board_from(c.board);
    int count = update_marks(board);
    TileBoard expected = board_from(c.marked);
    // Both boards are compared as pictures, so a mismatch prints readable rows rather than raw
    // cells.
    EXPECT_EQ(board_picture(board), board_picture(expected));
    EXPECT_EQ(count, c.count);
  }
}

// The cells are written directly so the top kinds can be tested at the last column (16 of 17) and
// the last row. The matching 33s are expected to read 67 once marked, while the different kind 32
// above them keeps its value.
TEST(UpdateMarks, HighestKindIsMarkedAs67) {
  TileBoard board = board_from({});
  board.cells[cell_index(7, 15)] = 33;
  board.cells[cell_index(7, 16)] = 33;
  board.cells[cell_index(6, 16)] = 32;
  EXPECT_EQ(update_marks(board), 2);
  EXPECT_EQ(board.cells[cell_index(7, 15)], 67);
  EXPECT_EQ(board.cells[cell_index(7, 16)], 67);
  EXPECT_EQ(board.cells[cell_index(6, 16)], 32);
}

// The second call must return the same count and leave the board equal to the first result. For
// that, marked tiles have to be read as their own kind when the marks are recomputed.
TEST(UpdateMarks, RecomputingChangesNothing) {
  TileBoard board = board_from({"a.a..b", ".c...b", "dc..ed", "....e"});
  int first = update_marks(board);
  TileBoard once = board;
  EXPECT_EQ(update_marks(board), first);
  EXPECT_TRUE(board == once);
  EXPECT_EQ(board_picture(board), board_picture(board_from({"A.A..B", ".C...B", "dC..Ed", "....E"})));
}
