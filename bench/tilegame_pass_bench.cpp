// Cost of one pass of the tile game with a full redraw of the 136 cells:
//   draw+refresh  draw_board and a refresh of the window, done at once
//   pass          tile_pass with one full redraw and its refresh request
// Usage: tilegame_pass_bench [PASSES]   (runs offscreen)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "devices/tilegame/tile_deal.h"
#include "devices/tilegame/tile_game.h"
#include "devices/tilegame/tile_marks.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

int g_passes = 1000;

double milliseconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BenchMain() {
  TileGame& game = g_tile_game;
  game = TileGame{};
  game.sheet = Tarvo_LoadSprite(TILE_SHEET_NAME);
  if (game.sheet == nullptr) {
    std::printf("no tile sheet\n");
    Tarvo_Exit();
    for (;;) Tarvo_WaitEvent();
  }
  set_tile_sources(game);
  deal_tiles(game.board);
  update_marks(game.board);
  Tarvo_SetSpeed(0);

  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < g_passes; ++i) {
    draw_board(game);
    g_tarvo->shared.dirty = 1;
    Refresh();
  }
  std::printf("draw+refresh: %d times, %.3f ms each\n", g_passes, milliseconds_since(start) / g_passes);

  TileLoop loop = {0, 0, 0, 0, 0};
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < g_passes; ++i) {
    game.refresh = 1;  // one full redraw and one refresh request, no input
    loop.pending = 0;
    tile_pass(game, loop);
  }
  std::printf("pass: %d passes, %.3f ms each\n", g_passes, milliseconds_since(start) / g_passes);
  std::fflush(stdout);
  Tarvo_Exit();
  for (;;) Tarvo_WaitEvent();
}

}  // namespace

void Tarvo_Init() {
  if (const char* count = std::getenv("TILE_BENCH_PASSES")) g_passes = std::max(1, std::atoi(count));
  register_tile_resources();
  Tarvo_SetMain(BenchMain);
  Tarvo_SetWindow(TILE_BOARD_WIDTH, TILE_BOARD_HEIGHT, 1, "tilegame_pass_bench");
  Tarvo_SetPenArea(0, 0, TILE_BOARD_WIDTH, TILE_BOARD_HEIGHT, 0);
}
