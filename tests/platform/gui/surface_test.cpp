/*
 * Tests Surface in its 8, 16, 24 and 32-bit formats, the SurfaceLock drawing calls, blit,
 * draw_text and present. Writes go through a SurfaceLock; only the first lock on a surface
 * succeeds, and drawing through a refused lock changes nothing. match_color turns a 0xRRGGBB
 * colour into the surface's native value and rgb_of turns it back, while pixel reads the native
 * value and pixel_rgb the colour. The present cases draw into a real window and watch its paint
 * events, checking that only the presented rectangles are repainted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"

namespace {

using namespace plat;

struct PixelCase {
  int bits;
  uint32_t rgb;
  std::vector<uint8_t> bytes;  // as stored, from the pixel's address on
};

class PutPixel : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PutPixel, StoresTheNativeValueInTheFormatsLayout) {
  const PixelCase c = GetParam();
  Surface surface(5, 4, c.bits);
  EXPECT_EQ(surface.bits_per_pixel(), c.bits);
  // A row may be padded, so the pitch is at least the bytes of five pixels, never less.
  EXPECT_GE(surface.pitch(), 5 * c.bits / 8);
  SurfaceLock lock(surface);
  ASSERT_TRUE(lock.ok());
  EXPECT_EQ(lock.width(), 5);
  EXPECT_EQ(lock.height(), 4);
  EXPECT_EQ(lock.pitch(), surface.pitch());
  const uint32_t value = match_color(surface, c.rgb);
  lock.put_pixel(3, 2, value);
  // The pixel at (3, 2) starts two pitches in plus three pixels' bytes; in 24 bits that is 2 *
  // pitch + 9.
  const uint8_t* at = lock.address() + 2 * lock.pitch() + 3 * (c.bits / 8);
  EXPECT_EQ(std::vector<uint8_t>(at, at + c.bytes.size()), c.bytes);
  // Neighbours are untouched, and writes outside go nowhere.
  EXPECT_EQ(surface.pixel(2, 2), 0u);
  EXPECT_EQ(surface.pixel(4, 2), 0u);
  // (5, 0) and (0, 4) lie one past the right and bottom edges and (-1, 0) one before the left;
  // none may change a pixel.
  lock.put_pixel(5, 0, value);
  lock.put_pixel(0, 4, value);
  lock.put_pixel(-1, 0, value);
  lock.unlock();
  int lit = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) lit += surface.pixel(x, y) != 0;
  // Only the pixel written at (3, 2) may be nonzero afterwards.
  EXPECT_EQ(lit, 1);
}

// Bytes are stored low first: in 16 bits red 0xFF0000 becomes 0xF800, stored 00 F8, and green
// becomes 0x07E0, stored E0 07; in 8 bits white is 0xFF and blue takes the two lowest bits, 0x03.
INSTANTIATE_TEST_SUITE_P(
    Table, PutPixel,
    ::testing::Values(PixelCase{32, 0x123456, {0x56, 0x34, 0x12, 0x00}},
                      PixelCase{24, 0x123456, {0x56, 0x34, 0x12}},          // low byte first
                      PixelCase{16, 0xFF0000, {0x00, 0xF8}},                 // 5:6:5 red
                      PixelCase{16, 0x00FF00, {0xE0, 0x07}},
                      PixelCase{8, 0xFFFFFF, {0xFF}},                        // 3:3:2 white
                      PixelCase{8, 0x0000FF, {0x03}}));

TEST(Surface, MatchAndBackKeepsPureColours) {
  for (int bits : {8, 16, 24, 32}) {
    Surface s(1, 1, bits);
    for (uint32_t c : {rgb(0, 0, 0), rgb(255, 255, 255), rgb(255, 0, 0), rgb(0, 0, 255)}) {
      // Black, white, red and blue survive match_color and rgb_of in every format, even the 8-bit
      // one.
      EXPECT_EQ(rgb_of(s, match_color(s, c)), c) << bits;
    }
  }
  Surface s32(1, 1);
  // In the default format the native value for rgb(200, 200, 168) is 0xC8C8A8, the same as the
  // colour itself.
  EXPECT_EQ(match_color(s32, rgb(200, 200, 168)), 0xC8C8A8u);
}

TEST(Surface, LockIsExclusiveAndRuns) {
  Surface s(10, 10);
  SurfaceLock first(s);
  ASSERT_TRUE(first.ok());
  EXPECT_TRUE(s.locked());
  // The first lock is still held, so this one must be refused.
  SurfaceLock second(s);
  EXPECT_FALSE(second.ok());
  // Four pixels from (2, 3) light x 2 to 5 of row 3 with 7.
  first.horizontal_run(2, 3, 4, 7);
  // A run of five from row 8 is clipped to rows 8 and 9 of the ten-row surface.
  first.vertical_run(9, 8, 5, 9);  // runs off the bottom
  first.unlock();
  EXPECT_FALSE(s.locked());
  for (int x = 0; x < 10; ++x) EXPECT_EQ(s.pixel(x, 3), (x >= 2 && x < 6) ? 7u : 0u);
  EXPECT_EQ(s.pixel(9, 8), 9u);
  EXPECT_EQ(s.pixel(9, 9), 9u);
}

// Runs, rectangle fills and whole fills write exactly what put_pixel would,
// pixel by pixel, in every format, and nothing outside the surface.
TEST(Surface, RunsAndFillsWriteWhatPutPixelWould) {
  // The shapes include negative coordinates and coordinates past the edges, so clipping is
  // compared as well as plain filling.
  const struct {
    Rect rect;  // a fill, and the runs along its first row and column
  } shapes[] = {
      {Rect::of(2, 3, 5, 4)},    {Rect::of(-3, -2, 6, 5)},  {Rect::of(8, 7, 9, 9)},
      {Rect::of(0, 0, 11, 9)},   {Rect::of(4, 4, 0, 3)},    {Rect::of(4, 4, 3, 0)},
      {Rect::of(-20, 2, 5, 2)},  {Rect::of(12, 2, 3, 3)},   {Rect::of(5, -9, 1, 20)},
  };
  for (int bits : {8, 16, 24, 32}) {
    for (const auto& shape : shapes) {
      SCOPED_TRACE(::testing::Message() << bits << " bits, rect " << shape.rect.left << ","
                                        << shape.rect.top << " " << shape.rect.width() << "x"
                                        << shape.rect.height());
      Surface fast(11, 9, bits), slow(11, 9, bits);  // 11 wide: rows padded in 8 and 24 bits
      // All three colours are native values for this format; base fills both surfaces, fast by
      // fill and slow pixel by pixel.
      const uint32_t base = match_color(fast, 0x405060), value = match_color(fast, 0xC0FF11);
      const uint32_t other = match_color(fast, 0x0A0B0C);
      fast.fill(base);
      {
        SurfaceLock lock(slow);
        for (int y = 0; y < 9; ++y)
          for (int x = 0; x < 11; ++x) lock.put_pixel(x, y, base);
      }
      {
        SurfaceLock lock(fast);
        lock.fill_rect(shape.rect, value);
        // The runs overwrite the first row and column of the fill; slow repeats the same order, so
        // the shared corner ends as other on both.
        lock.horizontal_run(shape.rect.left, shape.rect.top, shape.rect.width(), other);
        lock.vertical_run(shape.rect.left, shape.rect.top, shape.rect.height(), other);
      }
      {
        SurfaceLock lock(slow);
        for (int y = shape.rect.top; y < shape.rect.bottom; ++y)
          for (int x = shape.rect.left; x < shape.rect.right; ++x) lock.put_pixel(x, y, value);
        for (int i = 0; i < shape.rect.width(); ++i) lock.put_pixel(shape.rect.left + i, shape.rect.top, other);
        for (int i = 0; i < shape.rect.height(); ++i) lock.put_pixel(shape.rect.left, shape.rect.top + i, other);
      }
      // Every pixel is compared, so a write that lands anywhere other than where put_pixel would
      // shows up as a difference.
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) EXPECT_EQ(fast.pixel(x, y), slow.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(Surface, NewSurfacesAreBlackAndUnlockedDrawingDoesNothing) {
  for (int bits : {8, 16, 24, 32}) {
    Surface big(700, 500, bits);  // large enough to come from fresh pages
    EXPECT_EQ(big.pixel(0, 0), 0u);
    EXPECT_EQ(big.pixel(699, 499), 0u);
    EXPECT_EQ(big.pixel(350, 250), 0u);
    Surface s(4, 4, bits);
    SurfaceLock first(s);
    // The refused lock's fills and runs must leave the surface black, even though they write 1.
    SurfaceLock refused(s);
    ASSERT_FALSE(refused.ok());
    refused.fill_rect(Rect::of(0, 0, 4, 4), 1);
    refused.horizontal_run(0, 0, 4, 1);
    refused.vertical_run(0, 0, 4, 1);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(s.pixel(x, y), 0u) << bits;
  }
}

// A 2 x 2 source of four colours, for the blits.
Surface& quad(Surface& s) {
  // The lock ends when quad returns, so callers can blit from the surface at once.
  SurfaceLock lock(s);
  lock.put_pixel(0, 0, 0x110000);
  lock.put_pixel(1, 0, 0x002200);
  lock.put_pixel(0, 1, 0x000033);
  lock.put_pixel(1, 1, 0);  // black: the colour key
  return s;
}

TEST(Blit, StretchesByNearestNeighbour) {
  Surface src(2, 2);
  quad(src);
  Surface dst(6, 6);
  dst.fill(0xABCDEF);
  // The 2 x 2 source is doubled onto 4 x 4 at (1, 1): each source pixel covers a 2 x 2 block, so
  // (1..2, 1..2) is 0x110000 and (3..4, 1..2) is 0x002200, while (0, 0) and (5, 5) keep the fill.
  ASSERT_TRUE(blit(dst, Rect::of(1, 1, 4, 4), src, Rect::of(0, 0, 2, 2)));
  EXPECT_EQ(dst.pixel(0, 0), 0xABCDEFu);
  EXPECT_EQ(dst.pixel(1, 1), 0x110000u);
  EXPECT_EQ(dst.pixel(2, 2), 0x110000u);
  EXPECT_EQ(dst.pixel(3, 1), 0x002200u);
  EXPECT_EQ(dst.pixel(4, 2), 0x002200u);
  EXPECT_EQ(dst.pixel(1, 3), 0x000033u);
  EXPECT_EQ(dst.pixel(4, 4), 0u);
  EXPECT_EQ(dst.pixel(5, 5), 0xABCDEFu);
}

TEST(Blit, ShrinksAndClipsToTheDestination) {
  Surface src(4, 4);
  for (int y = 0; y < 4; ++y) {
    SurfaceLock lock(src);
    for (int x = 0; x < 4; ++x) lock.put_pixel(x, y, static_cast<uint32_t>(y * 4 + x + 1));
  }
  Surface dst(3, 3);
  // Halving takes every second source pixel; values are y * 4 + x + 1, so (1, 1), (2, 1), (1, 2)
  // and (2, 2) get 1, 3, 9 and 11.
  ASSERT_TRUE(blit(dst, Rect::of(1, 1, 2, 2), src, Rect::of(0, 0, 4, 4)));
  EXPECT_EQ(dst.pixel(1, 1), 1u);
  EXPECT_EQ(dst.pixel(2, 1), 3u);
  EXPECT_EQ(dst.pixel(1, 2), 9u);
  EXPECT_EQ(dst.pixel(2, 2), 11u);
  Surface edge(3, 3);
  // A 4 x 4 rectangle at (-1, -1) maps one to one, so destination (0, 0) shows source (1, 1),
  // whose value is 6.
  ASSERT_TRUE(blit(edge, Rect::of(-1, -1, 4, 4), src, Rect::of(0, 0, 4, 4)));
  EXPECT_EQ(edge.pixel(0, 0), 6u);  // source (1, 1)
  // A destination rectangle wholly outside the surface makes blit return false.
  EXPECT_FALSE(blit(edge, Rect::of(5, 5, 2, 2), src, Rect::of(0, 0, 4, 4)));
}

TEST(Blit, ColourKeySkipsBlackOrTheSetKey) {
  Surface src(2, 2);
  quad(src);
  Surface dst(2, 2);
  dst.fill(0x777777);
  // The final true turns the colour key on; with no key set, black is the key.
  blit(dst, Rect::of(0, 0, 2, 2), src, Rect::of(0, 0, 2, 2), true);
  EXPECT_EQ(dst.pixel(1, 1), 0x777777u);  // black left out
  EXPECT_EQ(dst.pixel(0, 0), 0x110000u);
  blit(dst, Rect::of(0, 0, 2, 2), src, Rect::of(0, 0, 2, 2), false);
  EXPECT_EQ(dst.pixel(1, 1), 0u);  // without the key black is copied
  // A set key replaces black: the green pixel is skipped and black is copied.
  src.set_color_key(0x002200);
  dst.fill(0x777777);
  blit(dst, Rect::of(0, 0, 2, 2), src, Rect::of(0, 0, 2, 2), true);
  EXPECT_EQ(dst.pixel(1, 0), 0x777777u);
  EXPECT_EQ(dst.pixel(1, 1), 0u);
}

TEST(Blit, ConvertsBetweenFormats) {
  Surface src(1, 1, 32);
  src.fill(0xFF0000);
  for (int bits : {8, 16, 24}) {
    Surface dst(1, 1, bits);
    // A 32-bit red source is converted into each other format and must read back as red through
    // pixel_rgb.
    blit(dst, Rect::of(0, 0, 1, 1), src, Rect::of(0, 0, 1, 1));
    EXPECT_EQ(dst.pixel_rgb(0, 0), 0xFF0000u) << bits;
  }
}

TEST(Blit, OntoItselfOverlapping) {
  Surface s(4, 1);
  {
    SurfaceLock lock(s);
    for (int x = 0; x < 4; ++x) lock.put_pixel(x, 0, static_cast<uint32_t>(x + 1));
  }
  // Source x 0..2 and destination x 1..3 overlap on one surface; the result 1, 1, 2, 3 shows every
  // source pixel is read before it is overwritten, where a plain left-to-right copy would give 1,
  // 1, 1, 1.
  blit(s, Rect::of(1, 0, 3, 1), s, Rect::of(0, 0, 3, 1));
  EXPECT_EQ(s.pixel(0, 0), 1u);
  EXPECT_EQ(s.pixel(1, 0), 1u);
  EXPECT_EQ(s.pixel(2, 0), 2u);
  EXPECT_EQ(s.pixel(3, 0), 3u);
}

TEST(Text, DrawsOnlyInItsColourOnATransparentBackground) {
  ensure_application();
  Surface s(120, 30);
  s.fill(0x101010);
  // Every pixel must end either as the background or exactly as the text colour, so the text is
  // drawn with no blended edge pixels.
  draw_text(s, {2, 3}, "输入图象：", rgb(128, 0, 0));
  int coloured = 0, other = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) {
      const uint32_t p = s.pixel(x, y);
      if (p == 0x800000u) ++coloured;
      else if (p != 0x101010u) ++other;
    }
  EXPECT_GT(coloured, 10);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(s.pixel(0, 0), 0x101010u);  // left of and above the origin
  // draw_text must leave the surface unlocked.
  EXPECT_FALSE(s.locked());
}

TEST(Present, CopiesIntoTheWindowsPicture) {
  ensure_application();
  WindowOptions options;
  options.client_width = 20;
  options.client_height = 10;
  Window* w = create_window(options);
  Surface s(8, 8);
  s.fill(0x00FF00);
  // On a 20 x 10 client only columns 15 to 19 and rows 5 to 9 receive pixels; (14, 5) stays at the
  // black the window's picture starts with.
  present(w, s, Rect::of(0, 0, 8, 8), {15, 5});  // clipped at the right and bottom
  EXPECT_EQ(presented_pixel(w, {15, 5}), 0x00FF00u);
  EXPECT_EQ(presented_pixel(w, {19, 9}), 0x00FF00u);
  EXPECT_EQ(presented_pixel(w, {14, 5}), 0u);
  destroy_window(w);
}

// Records the region each paint of a widget covers.
struct PaintRecorder : QObject {
  QRegion painted;
  int paints = 0;
  // Paint regions are united across events, and false lets each paint still reach the widget.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(e)->region();
      ++paints;
    }
    return false;
  }
};

// A present repaints what it changed, not the whole window: the simulator
// presents a key or an LCD many times a second on a face of 460 x 448.
TEST(Present, RepaintsOnlyThePresentedRectangles) {
  ensure_application();
  WindowOptions options;
  options.client_width = 200;
  options.client_height = 100;
  Window* w = create_window(options);
  show_window(w, SW_SHOW);
  // Letting the first full-window paints finish before the filter is installed keeps them out of
  // the record.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  PaintRecorder recorder;
  client_widget(w)->installEventFilter(&recorder);

  Surface s(8, 8);
  s.fill(0x00FF00);
  present(w, s, Rect::of(0, 0, 8, 8), {15, 5});
  present(w, s, Rect::of(0, 0, 4, 4), {100, 60});  // two presents before the window paints
  // Events are processed until at least one paint arrives, for at most 20 rounds.
  for (int i = 0; i < 20 && recorder.paints == 0; ++i) QCoreApplication::processEvents();
  ASSERT_GT(recorder.paints, 0);
  const QRegion presented = QRegion(15, 5, 8, 8) + QRegion(100, 60, 4, 4);
  // The painted area must lie inside the bounds of the two presents, so a repaint of the whole 200
  // x 100 client fails here.
  EXPECT_TRUE(presented.boundingRect().contains(recorder.painted.boundingRect()))
      << "painted " << recorder.painted.boundingRect().width() << " x " << recorder.painted.boundingRect().height();
  EXPECT_TRUE(recorder.painted.contains(QRect(15, 5, 8, 8)));
  EXPECT_TRUE(recorder.painted.contains(QRect(100, 60, 4, 4)));
  // What the window shows is the picture: the presented pixels and the rest as it was.
  const QImage shown = client_widget(w)->grab().toImage();
  EXPECT_EQ(shown.pixel(15, 5) & 0xFFFFFFu, 0x00FF00u);
  // (103, 63) is the last pixel of the 4 x 4 present at (100, 60), and (30, 30) lies outside both
  // presents and stays black.
  EXPECT_EQ(shown.pixel(103, 63) & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(shown.pixel(30, 30) & 0xFFFFFFu, 0u);
  // The filter is removed before the window goes, while the stack-held recorder still exists.
  client_widget(w)->removeEventFilter(&recorder);
  destroy_window(w);
}

}  // namespace
