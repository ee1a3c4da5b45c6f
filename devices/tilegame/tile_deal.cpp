#include "devices/tilegame/tile_deal.h"

#include <cstdlib>

#include "devices/tilegame/deal_seed.h"

void deal_tiles(TileBoard& board) {
  // Sorted start: cell i holds kind i / 4.
  for (int i = 0; i < TILE_CELLS; ++i) board.cells[i] = static_cast<uint8_t>(i / 4);

  std::srand(next_deal_seed());
  for (int n = 0; n < 500; ++n) {
    // The draws are made in this order: row, column, second row, second column.
    int row1 = std::rand() % TILE_ROWS;
    int column1 = std::rand() % TILE_COLUMNS;
    int row2 = std::rand() % TILE_ROWS;
    int column2 = std::rand() % TILE_COLUMNS;
    int a = cell_index(row1, column1);
    int b = cell_index(row2, column2);
    if (a != b) {
      uint8_t swapped = board.cells[a];
      board.cells[a] = board.cells[b];
      board.cells[b] = swapped;
    }
  }
}
