// The game Tarvo_MJ run as a process with scripts and a fixed seed: what the
// window shows after a deal, a new game, a removed pair, a drag held and
// undone, a drag that leaves the window, and quitting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devices/tilegame/tile_drag.h"
#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_remove.h"
#include "platform/base/files.h"
#include "tests/support/golden_picture.h"
#include "tests/devices/tilegame/game_run.h"

namespace {

constexpr unsigned kSeed = 1;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

void expect_picture(const std::string& file, const Pixels& expected) {
  const Pixels shot = read_png(temp_path(file));
  ASSERT_EQ(shot.width, TILE_BOARD_WIDTH) << file;
  ASSERT_EQ(shot.height, TILE_BOARD_HEIGHT) << file;
  EXPECT_TRUE(kit_test::matches_picture(shot, expected, file, temp_path("")))
      << file << " differs from what the board should look like";
}

// A cell whose right click removes a pair, and the board after it.
struct Removal {
  int row = 0, column = 0;
  TileBoard after = {};
};

std::optional<Removal> first_removal(const TileBoard& board) {
  for (int row = 0; row < TILE_ROWS; ++row)
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      TileBoard copy = board;
      if (!remove_marked_pair(copy, cell_x(column), cell_y(row)) || copy == board) continue;
      update_marks(copy);
      return Removal{row, column, copy};
    }
  return std::nullopt;
}

// Press on a cell, hold at an offset, release there, as the game's passes do.
struct DragOutcome {
  DragReport held = {};
  DragReport released = {};
  TileBoard after = {};
};

DragOutcome simulate_drag(TileBoard board, int row, int column, int x, int y) {
  TileDrag drag = {};
  DragOutcome out;
  update_marks(board);
  track_drag(board, drag, true, cell_x(column), cell_y(row));
  update_marks(board);
  out.held = track_drag(board, drag, true, x, y);
  update_marks(board);
  out.released = track_drag(board, drag, false, x, y);
  out.after = board;
  return out;
}

TEST(TileGameRun, FirstBoardNewGameAndQuit) {
  std::remove(temp_path("never.png").c_str());
  const GameRun run = run_game(
      "wait 500\nshot first.png\nmenu 40006\nwait 200\nshot second.png\n"
      "menu 40007\nshot never.png\n",
      kSeed);
  ASSERT_EQ(run.code, 0) << run.errors;
  const TileBoard first = dealt_board(kSeed);
  int marked = 0;
  for (uint8_t v : first.cells) marked += is_marked(v);
  EXPECT_GT(marked, 0) << "the first board should show red pairs";
  expect_picture("first.png", compose_board(first));
  // A new game deals again, from the next seed.
  const TileBoard second = dealt_board(kSeed + 1);
  ASSERT_NE(first, second);
  expect_picture("second.png", compose_board(second));
  // "退出(&E)" closed the window: the step after it never ran.
  EXPECT_FALSE(kit::file_exists(temp_path("never.png")));
}

TEST(TileGameRun, RightClickOnARedTileRemovesItsPairAndOnAnUnmarkedOneNothing) {
  const TileBoard board = dealt_board(kSeed);
  const std::optional<Removal> removal = first_removal(board);
  ASSERT_TRUE(removal.has_value());
  int plain_row = -1, plain_column = -1;
  for (int i = 0; i < TILE_CELLS && plain_row < 0; ++i)
    if (!is_marked(removal->after.cells[i]) && is_tile(removal->after.cells[i])) {
      plain_row = i / TILE_COLUMNS;
      plain_column = i % TILE_COLUMNS;
    }
  const GameRun run = run_game(
      "wait 500\nrclick " + at(cell_x(removal->column), cell_y(removal->row)) +
          "\nshot removed.png\nrclick " + at(cell_x(plain_column), cell_y(plain_row)) +
          "\nshot unmarked.png\nrclick 470 10\nexit\n",
      kSeed);
  ASSERT_EQ(run.code, 0) << run.errors;
  int emptied = 0;
  for (int i = 0; i < TILE_CELLS; ++i) emptied += removal->after.cells[i] == TILE_EMPTY;
  EXPECT_EQ(emptied, 2);
  expect_picture("removed.png", compose_board(removal->after));
  expect_picture("unmarked.png", compose_board(removal->after));
}

// After the first removal of a deal, a tile beside an emptied cell whose
// slide of one cell makes no match; searched from kSeed on.
struct UndoScene {
  unsigned seed = 0;
  Removal removal;
  int row = 0, column = 0, dx = 0;
  DragOutcome drag;
};

std::optional<UndoScene> undo_scene() {
  for (unsigned seed = kSeed; seed < kSeed + 50; ++seed) {
    const std::optional<Removal> removal = first_removal(dealt_board(seed));
    if (!removal) continue;
    for (int i = 0; i < TILE_CELLS; ++i) {
      if (removal->after.cells[i] != TILE_EMPTY) continue;
      const int row = i / TILE_COLUMNS, empty = i % TILE_COLUMNS;
      for (int side : {-1, 1}) {
        const int column = empty + side;  // the tile, beside the empty cell
        if (column < 0 || column >= TILE_COLUMNS) continue;
        if (!is_tile(removal->after.cells[cell_index(row, column)])) continue;
        const int dx = -side * 20;         // towards the empty cell
        DragOutcome d = simulate_drag(removal->after, row, column, cell_x(column) + dx, cell_y(row));
        if (d.released.released && d.released.cells_moved == 1 && !d.released.accepted)
          return UndoScene{seed, *removal, row, column, dx, d};
      }
    }
  }
  return std::nullopt;
}

TEST(TileGameRun, DragHeldFollowsThePointerAndAnUnmatchedSlideIsUndone) {
  const std::optional<UndoScene> scene = undo_scene();
  ASSERT_TRUE(scene.has_value());
  const int x = cell_x(scene->column), y = cell_y(scene->row);
  const GameRun run = run_game(
      "wait 500\nrclick " + at(cell_x(scene->removal.column), cell_y(scene->removal.row)) +
          "\ndown " + at(x, y) + "\nmove " + at(x + scene->dx, y) + "\nwait 300\nshot held.png\nup " +
          at(x + scene->dx, y) + "\nwait 300\nshot after.png\nexit\n",
      scene->seed);
  ASSERT_EQ(run.code, 0) << run.errors;

  // While held: the run's cells empty, its tiles 20 pixels towards the gap.
  ASSERT_TRUE(scene->drag.held.show_run);
  EXPECT_EQ(scene->drag.held.run.displacement, scene->dx);
  Pixels held = compose_board(scene->removal.after);
  compose_held_run(held, scene->removal.after, scene->drag.held.run);
  expect_picture("held.png", held);

  // The committed picture of the dragged row, for the seed found.
  EXPECT_EQ(scene->seed, kSeed);
  const Pixels row = crop_rows(read_png(temp_path("held.png")), scene->row * TILE_CELL_HEIGHT,
                               TILE_CELL_HEIGHT);
  EXPECT_TRUE(kit_test::matches_golden(row, "tests/devices/tilegame/golden/drag_held_row.png", temp_path("")));

  // Released: nothing matched, so the board is as before the drag.
  EXPECT_EQ(scene->drag.after, scene->removal.after);
  expect_picture("after.png", compose_board(scene->removal.after));
}

// A tile that a drag past the window's left edge slides left and keeps there:
// the pointer's coordinates are signed, and the release outside the window
// is seen at once.
struct LeftScene {
  unsigned seed = 0;
  Removal removal;
  int row = 0, column = 0;
  DragOutcome drag;
};

std::optional<LeftScene> left_scene() {
  for (unsigned seed = kSeed; seed < kSeed + 200; ++seed) {
    const std::optional<Removal> removal = first_removal(dealt_board(seed));
    if (!removal) continue;
    for (int i = 0; i < TILE_CELLS; ++i) {
      const int row = i / TILE_COLUMNS, column = i % TILE_COLUMNS;
      if (!is_tile(removal->after.cells[i])) continue;
      DragOutcome d = simulate_drag(removal->after, row, column, -5, cell_y(row));
      if (d.released.accepted && d.released.cells_moved > 0 && d.after != removal->after)
        return LeftScene{seed, *removal, row, column, d};
    }
  }
  return std::nullopt;
}

TEST(TileGameRun, DragPastTheLeftEdgeSlidesLeft) {
  const std::optional<LeftScene> scene = left_scene();
  ASSERT_TRUE(scene.has_value());
  ASSERT_EQ(scene->drag.released.run.direction, SLIDE_LEFT);
  const int x = cell_x(scene->column), y = cell_y(scene->row);
  const GameRun run = run_game(
      "wait 500\nrclick " + at(cell_x(scene->removal.column), cell_y(scene->removal.row)) +
          "\ndown " + at(x, y) + "\nmove " + at(-5, y) + "\nup " + at(-5, y) +
          "\nwait 300\nshot slid.png\nexit\n",
      scene->seed);
  ASSERT_EQ(run.code, 0) << run.errors;
  expect_picture("slid.png", compose_board(scene->drag.after));
}

}  // namespace
