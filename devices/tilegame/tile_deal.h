// A new random deal: every kind four times, shuffled by 500 random swaps.
#pragma once
#include "devices/tilegame/tile_board.h"

void deal_tiles(TileBoard& board);
