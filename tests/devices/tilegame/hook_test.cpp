// The message hook of Tarvo_MJ called directly (no simulator running): what
// it leaves for the device thread.
#include <gtest/gtest.h>

#include "devices/tilegame/tile_game.h"

// The simulator is never started in this suite; the library still wants the
// device description.
void Tarvo_Init() {}

namespace {

void mouse(unsigned message, unsigned buttons, int x, int y) {
  tile_message_hook(nullptr, message, buttons, plat::make_lparam(x, y));
}

TEST(TileHook, MouseMessagesGiveButtonsAndSignedPosition) {
  mouse(plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, 100, 200);
  EXPECT_EQ(g_tile_input.left, 1);
  EXPECT_EQ(g_tile_input.right, 0);
  EXPECT_EQ(g_tile_input.x, 100);
  EXPECT_EQ(g_tile_input.y, 200);
  // Past the left and top edges while held: negative, not 65 thousand.
  mouse(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, -5, -12);
  EXPECT_EQ(g_tile_input.x, -5);
  EXPECT_EQ(g_tile_input.y, -12);
  mouse(plat::WM_RBUTTONDOWN, plat::MK_LBUTTON | plat::MK_RBUTTON, 3, 4);
  EXPECT_EQ(g_tile_input.left, 1);
  EXPECT_EQ(g_tile_input.right, 1);
  mouse(plat::WM_LBUTTONUP, plat::MK_RBUTTON, 3, 4);
  EXPECT_EQ(g_tile_input.left, 0);
  EXPECT_EQ(g_tile_input.right, 1);
  mouse(plat::WM_RBUTTONUP, 0, 7, 8);
  EXPECT_EQ(g_tile_input.right, 0);
  EXPECT_EQ(g_tile_input.x, 7);
  EXPECT_EQ(g_tile_input.y, 8);
}

TEST(TileHook, OtherMessagesLeaveThePointerAlone) {
  mouse(plat::WM_MOUSEMOVE, 0, 40, 50);
  tile_message_hook(nullptr, plat::WM_LBUTTONDBLCLK, plat::MK_LBUTTON, plat::make_lparam(1, 1));
  tile_message_hook(nullptr, plat::WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(g_tile_input.x, 40);
  EXPECT_EQ(g_tile_input.y, 50);
  EXPECT_EQ(g_tile_input.left, 0);
}

TEST(TileHook, NewGameCommandSetsTheRequest) {
  g_tile_input.new_game = 0;
  tile_message_hook(nullptr, plat::WM_COMMAND, plat::make_wparam(40005, 0), 0);
  EXPECT_EQ(g_tile_input.new_game, 0);
  tile_message_hook(nullptr, plat::WM_COMMAND, plat::make_wparam(CMD_NEW_GAME, 0), 0);
  EXPECT_EQ(g_tile_input.new_game, 1);
  g_tile_input.new_game = 0;
}

}  // namespace
