// The device description of Tarvo_MJ: an ordinary captioned window of 459 x 280
// whose whole client area is the pen area, with a menu bar and an icon.
#include "devices/tilegame/tile_game.h"

void Tarvo_Init() {
  register_tile_resources();
  Tarvo_SetMessageHook(tile_message_hook);
  Tarvo_SetMain(tile_main);
  Tarvo_SetWindow(TILE_BOARD_WIDTH, TILE_BOARD_HEIGHT, 1, TILE_TITLE);
  Tarvo_SetPenArea(0, 0, TILE_BOARD_WIDTH, TILE_BOARD_HEIGHT, 0);
  Tarvo_SetIcon(TILE_ICON);
  Tarvo_SetMenuBar(TILE_MENU);
}
