// Which tiles are red: a tile is marked exactly when another tile of the same
// kind lies in its row or its column with only empty cells (or none) between.
#pragma once
#include "devices/tilegame/tile_board.h"

// Recomputes every mark and returns the number of marked tiles.
int update_marks(TileBoard& board);
