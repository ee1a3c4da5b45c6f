// The game built without its tile sheet, run where no file IDB_MJ lies:
// it says so in a message box and ends instead of showing an empty window.
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "tests/devices/tilegame/game_run.h"

TEST(TileGameRun, WithoutTheSheetItSaysSoAndEnds) {
  std::remove(temp_path("IDB_MJ").c_str());
  std::remove(temp_path("nosheet.png").c_str());
  const GameRun run = run_game("wait 3000\nshot nosheet.png\n", 1, "Tarvo_MJ_NoSheet");
  EXPECT_EQ(run.code, 0) << run.errors;
  EXPECT_NE(run.errors.find("message box [Tarvo_MJ]: Tarvo_MJ不能装入麻将图片IDB_MJ！"),
            std::string::npos)
      << run.errors;
  // The program ended itself before the script's steps were done.
  EXPECT_FALSE(kit::file_exists(temp_path("nosheet.png")));
}
