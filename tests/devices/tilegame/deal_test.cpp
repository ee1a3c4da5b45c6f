/*
 * Tests the deal and the seed store behind it. The dealt board must hold each kind four times,
 * match a reference shuffle driven by the C library's generator, and be marked correctly by
 * update_marks. The seed counts up from one deal to the next, can be read from an environment
 * variable, or can be taken from the clock. dealt_with_seed sets the seed before dealing, because
 * deal_tiles takes its seed from that shared store.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "devices/tilegame/deal_seed.h"
#include "devices/tilegame/tile_deal.h"
#include "devices/tilegame/tile_marks.h"
#include "tests/devices/tilegame/board_picture.h"

namespace {

TileBoard dealt_with_seed(unsigned seed) {
  set_deal_seed(seed);
  TileBoard board;
  deal_tiles(board);
  return board;
}

// The deal as described: sorted start, then 500 swaps drawn as row, column,
// row, column from the C library's generator.
TileBoard reference_deal(unsigned seed) {
  TileBoard board;
  // i / 4 gives cells 0 to 3 kind 0, cells 4 to 7 kind 1 and so on, so each kind starts in four
  // adjacent cells.
  for (int i = 0; i < TILE_CELLS; ++i) board.cells[i] = static_cast<uint8_t>(i / 4);
  std::srand(seed);
  for (int n = 0; n < 500; ++n) {
    // The four draws must come in this order for every swap; another order gives a different board
    // for the same seed. A cell may be swapped with itself, which changes nothing.
    int r1 = std::rand() % 8;
    int c1 = std::rand() % 17;
    int r2 = std::rand() % 8;
    int c2 = std::rand() % 17;
    std::swap(board.cells[r1 * 17 + c1], board.cells[r2 * 17 + c2]);
  }
  return board;
}

}  // namespace

TEST(DealTiles, EveryKindFourTimesAndNoEmptyCell) {
  // 4000000000u checks that a seed above the signed int range still gives a full deal.
  for (unsigned seed : {0u, 1u, 2u, 12345u, 4000000000u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TileBoard board = dealt_with_seed(seed);
    int count[TILE_KINDS] = {};
    for (uint8_t value : board.cells) {
      ASSERT_LT(value, TILE_KINDS);  // unmarked tiles only
      // The value is used as the kind here, since the assert above has ruled out marked and empty
      // values.
      ++count[value];
    }
    for (int kind = 0; kind < TILE_KINDS; ++kind) EXPECT_EQ(count[kind], 4) << "kind " << kind;
  }
}

TEST(DealTiles, FollowsTheDescribedDraws) {
  for (unsigned seed : {1u, 77u, 1700000000u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TileBoard expected = reference_deal(seed);
    EXPECT_EQ(board_picture(dealt_with_seed(seed)), board_picture(expected));
    // The picture comparison gives a readable message on failure; == also catches what the picture
    // hides, such as two kinds past 25 that both show as '?'.
    EXPECT_TRUE(dealt_with_seed(seed) == expected);
  }
}

TEST(DealTiles, IsShuffled) {
  TileBoard sorted;
  for (int i = 0; i < TILE_CELLS; ++i) sorted.cells[i] = static_cast<uint8_t>(i / 4);
  EXPECT_FALSE(dealt_with_seed(3) == sorted);
  EXPECT_FALSE(dealt_with_seed(3) == dealt_with_seed(4));
}

TEST(DealTiles, FreshDealMarksOnlyTouchingPairs) {
  for (unsigned seed : {5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    TileBoard board = dealt_with_seed(seed);
    TileBoard plain = board;
    // The expected count comes from the unmarked copy, and a cell counts once however many
    // same-kind neighbours it has.
    int count = update_marks(board);
    int expected_count = 0;
    for (int row = 0; row < TILE_ROWS; ++row) {
      for (int column = 0; column < TILE_COLUMNS; ++column) {
        uint8_t kind = plain.cells[cell_index(row, column)];
        bool touching = false;
        const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        for (const auto& step : steps) {
          int r = row + step[0];
          int c = column + step[1];
          // cell_on_board keeps edge cells from looking at neighbours off the board.
          if (cell_on_board(r, c) && plain.cells[cell_index(r, c)] == kind) touching = true;
        }
        uint8_t value = board.cells[cell_index(row, column)];
        EXPECT_EQ(is_marked(value), touching) << "row " << row << " column " << column;
        EXPECT_EQ(tile_kind(value), kind);
        if (touching) ++expected_count;
      }
    }
    EXPECT_EQ(count, expected_count);
  }
}

TEST(DealSeed, FixedSeedCountsUpSoNewGamesDiffer) {
  TileBoard first = dealt_with_seed(40);
  TileBoard second;
  deal_tiles(second);  // the next game of the same run
  EXPECT_FALSE(first == second);
  // Each deal uses the stored seed and then advances it by one, so the next deal equals a fresh
  // deal from 41.
  EXPECT_TRUE(second == dealt_with_seed(41));
  // Replaying the run gives the same games again.
  TileBoard replay_first = dealt_with_seed(40);
  TileBoard replay_second;
  deal_tiles(replay_second);
  EXPECT_TRUE(replay_first == first);
  EXPECT_TRUE(replay_second == second);
}

TEST(DealSeed, ReadFromTheEnvironment) {
  struct Case {
    const char* text;  // nullptr: variable unset
    bool accepted;
    unsigned seed;
  };
  // Only plain decimal digits within the unsigned 32-bit range are accepted: 4294967295 passes,
  // while 4294967296 and longer values overflow. A sign, a leading space, trailing letters and the
  // empty string are refused.
  const Case cases[] = {
      {"4242", true, 4242},   {"0", true, 0},           {"4294967295", true, 4294967295u},
      {nullptr, false, 0},    {"", false, 0},           {"12x", false, 0},
      {"-3", false, 0},       {" 5", false, 0},         {"4294967296", false, 0},
      {"99999999999999999999999", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(unset)");
    // With 9 stored first, a refused value can be told apart from one that changed the seed.
    set_deal_seed(9);
    if (c.text)
      setenv(DEAL_SEED_VARIABLE, c.text, 1);
    else
      unsetenv(DEAL_SEED_VARIABLE);
    EXPECT_EQ(read_deal_seed_from_environment(), c.accepted);
    EXPECT_EQ(next_deal_seed(), c.accepted ? c.seed : 9u);  // a refused value leaves the seed alone
  }
  // Unsetting the variable at the end keeps it from reaching later tests in the same process.
  unsetenv(DEAL_SEED_VARIABLE);
}

TEST(DealSeed, ClockSeedIsTheTimeInSeconds) {
  use_clock_seed();
  // Reading the clock before and after means the seed must fall between the two readings, even if
  // a second ticks over in between.
  unsigned before = static_cast<unsigned>(std::time(nullptr));
  unsigned seed = next_deal_seed();
  unsigned after = static_cast<unsigned>(std::time(nullptr));
  EXPECT_GE(seed, before);
  EXPECT_LE(seed, after);
  // Puts back a fixed seed so later tests in the process do not deal from the clock.
  set_deal_seed(1);
}
