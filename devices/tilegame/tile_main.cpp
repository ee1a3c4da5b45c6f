// The device main of Tarvo_MJ: deals, draws, and then runs passes that turn
// the mouse state into the rules' actions, drawing and asking for a refresh
// only when something changed, and sleeping otherwise.
#include "devices/tilegame/tile_deal.h"
#include "devices/tilegame/tile_game.h"
#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_remove.h"
#include "platform/gui/input.h"
#include "platform/gui/message_queue.h"

TileInput g_tile_input;
TileGame g_tile_game;

// Counts full redraws: a change of a button, or a move with a button down.
static void note_input(TileLoop& loop, int left, int right, int x, int y, int refresh) {
  if (refresh > 0) loop.pending = 2;
  if (left != loop.left) {
    loop.left = left;
    loop.pending = 2;
  }
  if (right != loop.right) {
    loop.right = right;
    loop.pending = 2;
  }
  if (x != loop.x) {
    loop.x = x;
    if (left || right) loop.pending += 1;
  }
  if (y != loop.y) {
    loop.y = y;
    if (left || right) loop.pending += 1;
  }
}

// A held drag is drawn again only when the board was drawn over it or the run
// moved, so that a window capture or refresh never meets it half drawn.
static void draw_drag_if_changed(TileGame& game, const DragReport& report) {
  if (report.show_run) {
    const SlideRun& run = report.run;
    const SlideRun& shown = game.shown_run;
    bool same = game.run_shown && run.row == shown.row && run.column == shown.column &&
                run.direction == shown.direction && run.length == shown.length &&
                run.displacement == shown.displacement;
    if (same) return;
    game.shown_run = run;
    game.run_shown = true;
  } else {
    game.run_shown = false;
  }
  draw_drag(game, report);
}

void tile_pass(TileGame& game, TileLoop& loop) {
  if (board_cleared(game.board)) {
    loop.pending = 0;
    game.refresh = 0;
    draw_board(game);
    game.run_shown = false;
  } else {
    int left = g_tile_input.left;
    // Latched: a right click whose press and release came together is down
    // on this pass and up on the next, so it removes its pair.
    int right = plat::poll_mouse_button(Tarvo_GetWindow(), plat::MouseButton::Right) ? 1 : 0;
    int x = g_tile_input.x;
    int y = g_tile_input.y;
    note_input(loop, left, right, x, y, game.refresh);
    if (loop.pending > 0) {
      loop.pending -= 1;
      draw_board(game);
      game.run_shown = false;
    }

    update_marks(game.board);
    if (right && remove_marked_pair(game.board, x, y)) {
      game.refresh = 1;
      // Tiles that the removed pair kept apart turn red at once.
      update_marks(game.board);
      draw_board(game);
      game.run_shown = false;
    }
    DragReport report = track_drag(game.board, game.drag, left != 0, x, y);
    if (report.refresh > 0) {
      game.refresh = report.refresh;
      draw_drag_if_changed(game, report);
    }

    if (game.refresh > 0) {
      game.refresh -= 1;
      Tarvo_UpdateScreen();
      if (game.refresh > 0) return;
    }
  }
  if (game.refresh == 0 && loop.pending == 0) Tarvo_WaitEvent();
}

// Without its sheet the game cannot show anything: the window thread says so
// and ends the program; this thread sleeps until then.
static void report_missing_sheet() {
  plat::post_message(Tarvo_GetWindow(), TILE_MSG_NO_SHEET, 0, 0);
  for (;;) Tarvo_WaitEvent();
}

void tile_main() {
  TileGame& game = g_tile_game;
  game = TileGame{};
  game.sheet = Tarvo_LoadSprite(TILE_SHEET_NAME);
  if (game.sheet == nullptr) report_missing_sheet();
  set_tile_sources(game);

  deal_tiles(game.board);
  draw_board(game);
  Tarvo_SetSpeed(0);

  TileLoop loop = {0, 0, 0, 0, 2};
  game.refresh = 2;
  for (;;) {
    while (g_tile_input.new_game == 0) tile_pass(game, loop);
    if (g_tile_input.new_game == 1) {
      game.refresh = 2;
      deal_tiles(game.board);
      // A drag held across the new deal would slide a tile of the new board
      // that was never grabbed: it ends here, and a button still held starts
      // a new one where the pointer is.
      game.drag.dragging = false;
      game.run_shown = false;
    }
    g_tile_input.new_game = 0;
  }
}
