#include <gtest/gtest.h>

#include <vector>

#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_remove.h"
#include "tests/devices/tilegame/board_picture.h"

namespace {

// Pointer position in the middle of a cell.
int x_of(int column) { return column * TILE_CELL_WIDTH + 13; }
int y_of(int row) { return row * TILE_CELL_HEIGHT + 17; }

struct RemoveCase {
  const char* name;
  std::vector<const char*> board;  // marks are computed before the click
  int x, y;
  bool refresh;
  std::vector<const char*> after;  // the marks left as they were
};

}  // namespace

TEST(RemoveMarkedPair, Cases) {
  const RemoveCase cases[] = {
      {"middle of three matches both ways", {"a.a..a"}, x_of(2), y_of(0), true, {"A.A..A"}},
      {"left one of three goes with the middle", {"a.a..a"}, x_of(0), y_of(0), true, {".....A"}},
      {"right one of three goes with the middle", {"a.a..a"}, x_of(5), y_of(0), true, {"A"}},
      {"partners above and to the left", {"..a", "a.a"}, x_of(2), y_of(1), true, {"..A", "A.A"}},
      {"pair through a gap in a column", {"", ".b", "", "", ".b"}, x_of(1), y_of(4), true, {}},
      {"pair side by side", {"cc"}, x_of(1), y_of(0), true, {}},
      {"unmarked tile", {"ab"}, x_of(0), y_of(0), false, {"ab"}},
      {"empty cell between a pair", {"a.a"}, x_of(1), y_of(0), true, {"A.A"}},
      {"right of the board", {"................a", "................a"}, 459, 0, false,
       {"................A", "................A"}},
      {"below the board", {"", "", "", "", "", "", "a", "a"}, 0, 280, false,
       {"", "", "", "", "", "", "A", "A"}},
      {"left of the board", {"aa"}, -5, 10, false, {"AA"}},
      {"above the board", {"a", "a"}, 10, -5, false, {"A", "A"}},
      {"last pixel of a marked cell", {"aab"}, 53, 34, true, {"..b"}},
      {"first pixel of an unmarked cell", {"aab"}, 54, 0, false, {"AAb"}},
      {"the match is of the same kind only", {"a.b", "", "b"}, x_of(0), y_of(2), false, {"a.b", "", "b"}},
  };
  for (const RemoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = board_from(c.board);
    update_marks(board);
    EXPECT_EQ(remove_marked_pair(board, c.x, c.y), c.refresh);
    EXPECT_EQ(board_picture(board), board_picture(board_from(c.after)));
  }
}

// Holding the right button down while the pointer passes over several
// removable tiles: every pass acts on the cell under the pointer. Removing the
// last pair clears the board.
TEST(RemoveMarkedPair, HeldButtonRemovesPairAfterPairUntilCleared) {
  TileBoard board = board_from({"a..a", "", "b", "b"});
  struct Pass {
    int row, column;
    bool refresh;
    bool cleared;
  };
  const Pass passes[] = {
      {0, 0, true, false},  // removes the a's
      {0, 0, true, false},  // now an empty cell: refresh, nothing removed
      {0, 2, true, false},  // still empty cells
      {3, 0, true, true},   // removes the b's, the last pair
      {3, 0, true, true},
  };
  int pass_number = 0;
  for (const Pass& p : passes) {
    SCOPED_TRACE(testing::Message() << "pass " << pass_number++);
    update_marks(board);
    EXPECT_EQ(remove_marked_pair(board, x_of(p.column), y_of(p.row)), p.refresh);
    EXPECT_EQ(board_cleared(board), p.cleared);
  }
  EXPECT_EQ(board_picture(board), board_picture(board_from({})));
}
