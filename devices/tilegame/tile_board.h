// The tile solitaire board: 8 rows of 17 cells, one byte a cell, stored row
// by row. A cell holds a tile kind (0..33), a marked tile (kind + 34, drawn
// red) or TILE_EMPTY. Every value from 68 up counts as empty.
#pragma once
#include <cstdint>

constexpr int TILE_ROWS = 8;
constexpr int TILE_COLUMNS = 17;
constexpr int TILE_CELLS = TILE_ROWS * TILE_COLUMNS;  // 136
constexpr int TILE_KINDS = 34;
constexpr int TILE_MARK = 34;                // added to a kind to mark it
constexpr int TILE_FIRST_EMPTY = 2 * TILE_MARK;  // 68
constexpr uint8_t TILE_EMPTY = 255;

// Pixel size of a cell; the board covers 459 x 280 pixels.
constexpr int TILE_CELL_WIDTH = 27;
constexpr int TILE_CELL_HEIGHT = 35;
constexpr int TILE_BOARD_WIDTH = TILE_COLUMNS * TILE_CELL_WIDTH;
constexpr int TILE_BOARD_HEIGHT = TILE_ROWS * TILE_CELL_HEIGHT;

struct TileBoard {
  uint8_t cells[TILE_CELLS];
  bool operator==(const TileBoard&) const = default;
};

inline int cell_index(int row, int column) { return row * TILE_COLUMNS + column; }
inline bool cell_on_board(int row, int column) {
  return row >= 0 && row < TILE_ROWS && column >= 0 && column < TILE_COLUMNS;
}
inline bool is_tile(uint8_t value) { return value < TILE_FIRST_EMPTY; }
inline bool is_marked(uint8_t value) { return value >= TILE_MARK && value < TILE_FIRST_EMPTY; }
// The kind of a tile value, marked or not.
inline int tile_kind(uint8_t value) { return value < TILE_MARK ? value : value - TILE_MARK; }

// The cell under pointer position (x, y); false when the position lies
// outside the board (negative coordinates included).
bool cell_under_pointer(int x, int y, int* row, int* column);

// Index of the nearest tile from (row, column) going in steps of
// (step_row, step_column), the start cell excluded and empty cells skipped;
// -1 when the edge comes first.
int nearest_tile(const TileBoard& board, int row, int column, int step_row, int step_column);

// True when no cell holds a tile.
bool board_cleared(const TileBoard& board);
