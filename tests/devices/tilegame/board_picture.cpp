/*
 * Converts between TileBoard and the text notation of board_picture.h. board_from fills every cell
 * with TILE_EMPTY and then writes the letters row by row. board_picture walks every cell to
 * rebuild the text, so tests can compare boards as readable strings.
 */
#include "tests/devices/tilegame/board_picture.h"

TileBoard board_from(const std::vector<const char*>& rows) {
  TileBoard board;
  for (uint8_t& value : board.cells) value = TILE_EMPTY;
  int row = 0;
  for (const char* text : rows) {
    if (row >= TILE_ROWS) break;
    // Stops at the end of the string or at the board's width, so the rest of a short row stays
    // empty and characters past the last column are dropped; a non-letter leaves its cell empty.
    for (int column = 0; column < TILE_COLUMNS && text[column] != '\0'; ++column) {
      char ch = text[column];
      uint8_t& cell = board.cells[cell_index(row, column)];
      if (ch >= 'a' && ch <= 'z') cell = static_cast<uint8_t>(ch - 'a');
      // Uppercase letters take the same kind as lowercase, offset by TILE_MARK.
      if (ch >= 'A' && ch <= 'Z') cell = static_cast<uint8_t>(ch - 'A' + TILE_MARK);
    }
    ++row;
  }
  return board;
}

std::string board_picture(const TileBoard& board) {
  std::string text;
  for (int row = 0; row < TILE_ROWS; ++row) {
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      uint8_t value = board.cells[cell_index(row, column)];
      int kind = tile_kind(value);
      // The empty check comes first, so an empty cell shows '.' whatever tile_kind gives for it.
      if (!is_tile(value))
        text += '.';
      else if (kind > 25)
        text += '?';
      else
        text += static_cast<char>((is_marked(value) ? 'A' : 'a') + kind);
    }
    text += '\n';
  }
  return text;
}
