// Sliding tiles along a row or column: the run a grabbed tile pushes, how far
// it may go, how a pixel displacement becomes whole cells, and whether the
// slide stands.
#pragma once
#include "devices/tilegame/tile_board.h"

enum SlideDirection { SLIDE_LEFT, SLIDE_RIGHT, SLIDE_UP, SLIDE_DOWN };

struct SlideRun {
  int row, column;           // the grabbed cell, first tile of the run
  SlideDirection direction;
  int length;                // tiles in the run, the grabbed one included; 0 if the cell is empty
  int free_cells;            // empty cells that follow the run
  int displacement;          // pixels along the slide's axis, negative left or up
};

// Horizontal when |dx| > |dy|, else vertical; an offset of 0 goes left or up.
SlideDirection slide_direction(int dx, int dy);

bool slide_is_horizontal(SlideDirection direction);

// One cell's step in the direction.
void slide_step(SlideDirection direction, int* step_row, int* step_column);

// Measures the run starting at the grabbed cell for a pointer offset (dx, dy)
// from where the drag started; the displacement is limited to the free room.
SlideRun measure_slide(const TileBoard& board, int row, int column, int dx, int dy);

// Whole cells for a displacement, rounding to the nearest cell with halves
// going back: 14 pixels make one cell across, 18 pixels one cell down or up.
// Negative for left and up.
int slide_cells(SlideDirection direction, int displacement);

// Where tile `index` of the run (0 is the grabbed tile) is drawn while held:
// its cell's place moved by the displacement along the slide's axis.
void run_tile_position(const SlideRun& run, int index, int* x, int* y);

// The cell of tile `index` of the run before it moves.
int run_cell(const SlideRun& run, int index);

// Moves the run `cells` cells (at most its free room) in its direction; the
// cells it leaves become empty. Returns the grabbed tile's new cell index.
int move_run(TileBoard& board, const SlideRun& run, int cells);

// Judges a slide. `board` is the board after the slide with its marks
// updated; `grabbed_before` is the grabbed tile's stored value before it.
bool slide_accepted(const TileBoard& board, uint8_t grabbed_before, int count_before,
                    int count_after, int new_row, int new_column);
