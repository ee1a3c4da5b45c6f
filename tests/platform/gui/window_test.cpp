/*
 * Tests the window layer: skinned windows shaped by a pixel mask, moving, minimising and centring,
 * icons taken from resources, a paint on showing, a missing sound, and forced stops of threads
 * caught inside a send, a posting loop or a surface lock. Most cases build a Recorder whose window
 * they drive, then dispatch or pump messages before checking what arrived, since messages are only
 * handled while messages are being dispatched or pumped.
 */
#include <atomic>
#include <thread>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/gui/resources.h"
#include "platform/gui/sound.h"
#include "platform/gui/responders.h"
#include "platform/gui/surface.h"
#include "platform/thread/semaphore.h"
#include "platform/thread/thread.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

TEST(SkinnedWindow, MaskDecidesWhichPixelsBelongAndGetInput) {
  Recorder r(4, 3, WindowStyle::Skinned);
  // Rows are listed top to bottom, so (x, y) reads entry y * 4 + x: (0, 0) is 0, (1, 0) is 1, (3,
  // 1) is 1, (3, 2) is 0 and (2, 2) is 1.
  PixelMask mask{4, 3, {0, 1, 1, 0,  //
                        1, 1, 1, 1,  //
                        0, 0, 1, 0}};
  set_window_mask(r.window, mask);
  show_window(r.window, SW_SHOW);
  EXPECT_FALSE(window_contains(r.window, {0, 0}));
  EXPECT_TRUE(window_contains(r.window, {1, 0}));
  EXPECT_TRUE(window_contains(r.window, {3, 1}));
  EXPECT_FALSE(window_contains(r.window, {3, 2}));
  // The press at (0, 0) lands on a 0 of the mask and the one at (2, 2) on a 1, so exactly one
  // button-down is expected, and its x is 2.
  send_mouse(r.window, QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);  // outside
  send_mouse(r.window, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);  // inside
  dispatch_pending_messages();
  const auto downs = r.of(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(x_of(downs[0].lparam), 2);
}

TEST(Window, MovesMinimisesAndCentres) {
  Recorder r(100, 80);
  show_window(r.window, SW_SHOW);
  move_window(r.window, 30, 40);
  dispatch_pending_messages();
  // Checked only after dispatching, so the move has been processed before the origin is read.
  const Point origin = client_origin_on_screen(r.window);
  // The client area lies inside the frame placed at (30, 40).
  EXPECT_GE(origin.x, 30);
  EXPECT_GE(origin.y, 40);
  // The upper bound allows up to 20 pixels of frame border to the left of the client area.
  EXPECT_LT(origin.x, 30 + 20);
  center_window(r.window);
  const Size screen = screen_size();
  const Point centred = client_origin_on_screen(r.window);
  // The client area should start about half of the spare screen width in: on a screen 1920 wide
  // that is (1920 - 100) / 2 = 910, give or take 20 for the frame.
  EXPECT_NEAR(centred.x, (screen.width - 100) / 2, 20);
  show_window(r.window, SW_SHOWMINIMIZED);
  EXPECT_TRUE(is_minimized(r.window));
  show_window(r.window, SW_RESTORE);
  EXPECT_FALSE(is_minimized(r.window));
  // Restoring from minimised must bring back the original 100 x 80 client size.
  EXPECT_EQ(client_size(r.window), (Size{100, 80}));
  set_window_title(r.window, "Tarvo-PC");
  EXPECT_EQ(window_title(r.window), "Tarvo-PC");
}

// Icon 7 is a 3 x 2 bitmap: red, green, blue over white, black, (10, 20, 30).
void expect_icon_pixels(const QIcon& icon) {
  ASSERT_FALSE(icon.isNull());
  // Converting to RGB32 drops any alpha, so only the colours are compared; an ASSERT failing here
  // leaves only this helper, not the calling test.
  const QImage image = icon.pixmap(3, 2).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(3, 2));
  const QRgb expected[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                               {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(10, 20, 30)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(WindowIcon, IsTheBitmapOfTheResource) {
  ensure_application();
  expect_icon_pixels(resource_icon(7));
  // The test expects id 8 to give a null icon rather than an error.
  EXPECT_TRUE(resource_icon(8).isNull());
  WindowOptions options;
  options.client_width = 10;
  options.client_height = 10;
  options.icon_id = 7;
  Window* window = create_window(options);
  // The same pixels must reach the top-level widget's icon when the window is created with icon_id
  // 7.
  expect_icon_pixels(top_level_widget(window)->windowIcon());
  destroy_window(window);
}

TEST(Window, ShowingAsksForAPaint) {
  Recorder r;
  show_window(r.window, SW_SHOW);
  // Passes only once a WM_PAINT shows up while pumping after the show.
  ASSERT_TRUE(pump_until([&] { return !r.of(WM_PAINT).empty(); }));
}

TEST(Sound, MissingResourceIsSilentlyNothing) {
  ScopedResponders responders;
  int heard = 0;
  responders.sound([&](int) { ++heard; });
  // A sound id that gives no sound makes play_sound return false without the sound responder ever
  // being called.
  EXPECT_FALSE(play_sound(130));
  EXPECT_EQ(heard, 0);
}

// Forced stops of threads that use the window layer.
TEST(ForcedStopInLayer, ThreadBlockedInASendEnds) {
  Recorder r;
  std::atomic<bool> sending{false}, returned{false};
  auto thread = Thread::start([&] {
    sending = true;
    send_message(r.window, WM_USER, 0, 0);  // this thread does not pump
    returned = true;
  });
  // Wait without pumping, so the send stays unanswered.
  while (!sending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // The extra 20 ms gives the thread time to get from setting the flag into the send itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Stopped while still blocked, so the line after the send must never run.
  thread->stop();
  EXPECT_FALSE(returned);
  // The message is still handled, into a record the stopped thread left.
  dispatch_pending_messages();
  ASSERT_TRUE(pump_until([&] { return !r.of(WM_USER).empty(); }));
}

TEST(ForcedStopInLayer, ThreadPostingInALoopLeavesTheQueueUsable) {
  Recorder r;
  std::atomic<long> posted{0};
  auto thread = Thread::start([&] {
    for (;;) {
      post_message(r.window, WM_USER + 5, 0, 0);
      posted.fetch_add(1);
    }
  });
  while (posted.load() < 2000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // After 2000 posts the stop most likely lands in the middle of a post, the case where a lock
  // could be left taken.
  thread->stop();
  // Neither the registry nor the queue is left locked.
  EXPECT_TRUE(post_message(r.window, WM_USER + 6, 0, 0));
  ASSERT_TRUE(pump_until([&] { return !r.of(WM_USER + 6).empty(); }));
}

TEST(ForcedStopInLayer, LockedSurfaceIsUnlockedBeforeTheThreadEnds) {
  Surface surface(64, 64);
  // Stands in the test for a lock guarding surfaces, taken around the drawing region to check that
  // the unit comes back after the stop.
  Semaphore lock_of_surfaces(1, 1);
  std::atomic<bool> drawing{false}, may_finish{false};
  auto thread = Thread::start([&] {
    lock_of_surfaces.acquire();
    {
      SurfaceLock lock(surface);
      drawing = true;
      while (!may_finish) lock.put_pixel(1, 1, 5);
    }
    lock_of_surfaces.release();
    for (;;) drawing = true;
  });
  ASSERT_TRUE(pump_until([&] { return drawing.load(); }));
  // Stopping runs on its own thread, since the stop cannot complete while the body is still inside
  // its locked region.
  std::thread stopper([&] { thread->stop(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(thread->finished());  // it cannot end while drawing
  // Only now can the drawing loop end and the SurfaceLock go out of scope, which lets the stop
  // complete.
  may_finish = true;
  stopper.join();
  // The lock must be undone, the semaphore's one unit be back, and the pixel written under the
  // lock be kept.
  EXPECT_FALSE(surface.locked());
  EXPECT_EQ(lock_of_surfaces.count(), 1);
  EXPECT_EQ(surface.pixel(1, 1), 5u);
}

}  // namespace
