// The tile game Tarvo_MJ on the simulator: its state, the input the window
// thread hands to the device thread, and the routines of the program.
#pragma once
#include <atomic>

#include "devices/tilegame/tile_board.h"
#include "devices/tilegame/tile_drag.h"
#include "tarvo/include/tarvo.h"

// Resources and commands.
constexpr int TILE_ICON = 109;
constexpr int TILE_MENU = 110;
constexpr int TILE_ABOUT_DIALOG = 111;
constexpr int CMD_NEW_GAME = 40006;
constexpr int CMD_QUIT = 40007;
constexpr int CMD_ABOUT = 40008;
constexpr int ID_ABOUT_OK = 1004;
constexpr int ID_ABOUT_LINK = 1005;
// Posted by the device thread when the tile sheet cannot be loaded: the
// message hook says so and ends the program.
constexpr unsigned TILE_MSG_NO_SHEET = plat::WM_USER + 1;

constexpr const char* TILE_TITLE = "Tarvo_MJ";
constexpr const char* TILE_SHEET_NAME = "IDB_MJ";
constexpr const char* TILE_HELP_PAGE = "DRAVIK.html";  // the About box's link
constexpr int TILE_SOURCES = 69;      // stored values 0..67, then the empty cell
constexpr int TILE_EMPTY_SOURCE = 68;

struct TileGame {
  TarvoSurface* sheet;
  TileBoard board;
  TarvoRect sources[TILE_SOURCES];
  int refresh;                         // screen refreshes still to ask for
  TileDrag drag;
  SlideRun shown_run;                  // the held drag as last drawn
  bool run_shown;                      // and not drawn over since
};

// Values of the device main's loop kept between passes.
struct TileLoop {
  int left, right, x, y;  // as seen on the previous pass
  int pending;            // full redraws still to make
};

// Written by the message hook on the window thread, read by the device thread.
struct TileInput {
  std::atomic<int> left;      // 1 while the left button is down
  std::atomic<int> right;     // 1 while the right button is down
  std::atomic<int> x, y;      // pointer position in the window
  std::atomic<int> new_game;  // 1 when a new game was asked for
};

extern TileInput g_tile_input;
extern TileGame g_tile_game;

// Registers menu 110 and dialog 111.
void register_tile_resources();

void tile_main();
// One pass of the game loop; sleeps in Tarvo_WaitEvent when nothing is left
// to draw or refresh.
void tile_pass(TileGame& game, TileLoop& loop);
// Sets the source rectangles of the sheet.
void set_tile_sources(TileGame& game);

void draw_board(const TileGame& game);
// What a drag looks like on this pass: while held, the run's cells empty and
// its tiles shifted by the displacement; on release, the cells it left empty.
void draw_drag(const TileGame& game, const DragReport& report);

plat::LResult tile_message_hook(TarvoWindow window, unsigned message, plat::WParam wparam,
                                plat::LParam lparam);

bool tile_about_proc(plat::Window* dialog, unsigned message, plat::WParam wparam,
                     plat::LParam lparam);
// What the About box's link opens: the kit's help page beside the program.
std::string tile_help_address();
