// The left-button action, called once per pass of the game loop with the
// button state and pointer position: grabs a tile, reports the displaced run
// while the button is held, and on release moves the run by whole cells and
// keeps the slide or undoes it.
#pragma once
#include "devices/tilegame/tile_board.h"
#include "devices/tilegame/tile_slide.h"

// Kept between calls; start zeroed.
struct TileDrag {
  bool dragging;
  int start_x, start_y;   // pointer position where the drag started
  int row, column;        // the grabbed cell
  TileBoard undo;         // the board as it was before the last slide
};

// What one call did, for the drawing and the refresh count.
struct DragReport {
  int refresh;        // refreshes asked for: 1 on a press or while held, 2 on a release, else 0
  bool show_run;      // a drag is held: draw the run's cells empty, then its tiles displaced
  bool released;      // the drag ended on this call and its slide was judged
  bool accepted;      // the slide stands (else the board was put back)
  SlideRun run;       // held: the run to draw; released: the run before it moved
  int cells_moved;    // whole cells the run moved before judging, 0 to its free room
};

DragReport track_drag(TileBoard& board, TileDrag& drag, bool left_button_down, int x, int y);
