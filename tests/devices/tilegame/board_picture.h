// Boards drawn as text for the tests: one string a row, '.' an empty cell,
// 'a'..'z' the kinds 0..25 unmarked, 'A'..'Z' the same kinds marked. Rows
// left out and the ends of short rows are empty.
#pragma once
#include <string>
#include <vector>

#include "devices/tilegame/tile_board.h"

TileBoard board_from(const std::vector<const char*>& rows);

// The whole board in the same notation, rows separated by '\n'; kinds beyond
// 'z' show as '?'.
std::string board_picture(const TileBoard& board);
