// The right-button action: a marked tile with exactly one matching partner
// in line (empty cells between allowed) disappears together with it.
#pragma once
#include "devices/tilegame/tile_board.h"

// Acts on the cell under pointer position (x, y). Returns whether the screen
// needs a refresh: true for a marked tile or an empty cell on the board, even
// when nothing was removed; false for an unmarked tile or outside the board.
bool remove_marked_pair(TileBoard& board, int x, int y);
