// The game in this process, driven through its window's widget: right clicks
// whose press and release arrive together (a tap, an X click) each remove
// their pair.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <QTest>
#include <QTimer>

#include "devices/tilegame/tile_game.h"
#include "devices/tilegame/tile_marks.h"
#include "devices/tilegame/tile_remove.h"
#include "platform/gui/application.h"
#include "platform/gui/window.h"
#include "tarvo/src/run.h"
#include "tarvo/src/state.h"

using namespace tarvo::detail;

namespace {

struct Removal {
  int x = 0, y = 0;
  TileBoard after = {};
};

// A cell whose right click removes a pair, and the board after it.
std::optional<Removal> first_removal(const TileBoard& board) {
  for (int row = 0; row < TILE_ROWS; ++row)
    for (int column = 0; column < TILE_COLUMNS; ++column) {
      const int x = column * TILE_CELL_WIDTH + 13, y = row * TILE_CELL_HEIGHT + 17;
      TileBoard copy = board;
      if (!remove_marked_pair(copy, x, y) || copy == board) continue;
      update_marks(copy);
      return Removal{x, y, copy};
    }
  return std::nullopt;
}

TEST(TileQuickClicks, EachRightClickRemovesItsPair) {
  plat::ensure_application();
  constexpr int kClicks = 8;  // at most, while the board offers pairs
  int clicks = 0, removed = 0, state = 0, waited = 0;
  std::optional<Removal> removal;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    TarvoState* t = g_tarvo;
    if (t == nullptr || t->shared.window.load() == nullptr || !t->ui.tick_thread || state < 0)
      return;
    if (state == 0) {  // a board with a removable pair: a quick click on it
      if (g_tile_game.sheet == nullptr) return;
      // The main must be back waiting: a wake while it runs is no event, so a
      // click then would wait for the next one (under a sanitizer that can be
      // longer than this test waits).
      if (t->shared.device_state != 0) return;
      removal = first_removal(g_tile_game.board);
      if (!removal && clicks == 0 && ++waited < 250) return;  // not dealt yet
      if (!removal || clicks == kClicks) {
        state = -1;
        Tarvo_Exit();
        return;
      }
      QTest::mouseClick(plat::client_widget(Tarvo_GetWindow()), Qt::RightButton, Qt::NoModifier,
                        QPoint(removal->x, removal->y));
      ++clicks;
      waited = 0;
      state = 1;
      return;
    }
    // The pair goes (or, after a good while, does not).
    if (g_tile_game.board == removal->after) {
      ++removed;
      state = 0;
    } else if (++waited > 250) {
      state = -1;
      Tarvo_Exit();
    }
  });
  timer.start(4);
  // A deal known to offer a run of pairs to remove one after another.
  ::setenv("TARVO_MJ_SEED", "1", 1);
  const int code = RunSimulator(TarvoRunOptions{});
  ::unsetenv("TARVO_MJ_SEED");
  EXPECT_EQ(code, 0);
  EXPECT_GE(clicks, 3) << "the deal should offer a few pairs";
  EXPECT_EQ(removed, clicks) << "quick right clicks that removed their pair";
}

}  // namespace
