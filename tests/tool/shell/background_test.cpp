// Every pixel of the window's background, against a reference that follows
// the layout one pixel at a time: on a surface of each pixel format, as the
// window first shows it, and after pictures were opened into the wells.
#include <vector>

#include "platform/gui/surface.h"
#include "tests/support/golden_picture.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/threshold_slider.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/slider_view.h"
#include "tool/shell/tool_buttons.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

// The layout written out literally, one put_pixel per pixel, in its order.
void draw_reference_background(plat::Surface& surface) {
  // native maps a 0xRRGGBB constant to the surface's own pixel format through match_color, so the
  // reference matches what the drawing code must produce at 8, 16, 24 and 32 bits alike.
  auto native = [&](uint32_t rgb) { return plat::match_color(surface, rgb); };
  {
    // The pixel writes happen inside this scope; the lock is released at its closing brace, before
    // the two labels are drawn with draw_text.
    plat::SurfaceLock lock(surface);
    ASSERT_TRUE(lock.ok());
    // box fills an inclusive rectangle, so both corners are painted: box(260, 16, 260, 18, ...) is
    // a column one pixel wide and three tall.
    auto box = [&](int x0, int y0, int x1, int y1, uint32_t rgb) {
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) lock.put_pixel(x, y, native(rgb));
    };
    // Later writes overwrite earlier ones, so the whole 0..581 x 0..349 area is filled first and
    // the panels, rules and bevels are painted over it.
    box(0, 0, 581, 349, kColorWindow);
    box(13, 85, 262, 334, kColorInputWell);
    box(319, 85, 568, 334, kColorOutputWell);
    // Both panels span rows 2..40; columns 248 and 249 between them are left for the divider drawn
    // below.
    box(250, 2, 581, 40, kColorSliderPanel);
    box(0, 2, 247, 40, kColorToolPanel);
    // Rows 0 and 41 are shadow and rows 1 and 42 are light, an etched two-pixel rule above and
    // below the panels.
    for (int x = 0; x <= 581; ++x) {
      lock.put_pixel(x, 0, native(kColorShadow));
      lock.put_pixel(x, 1, native(kColorLight));
      lock.put_pixel(x, 41, native(kColorShadow));
      lock.put_pixel(x, 42, native(kColorLight));
    }
    // The divider runs over rows 1..41, so it repaints where it crosses the rules: (248, 1)
    // becomes shadow and (249, 41) becomes light.
    for (int y = 1; y <= 41; ++y) {
      lock.put_pixel(248, y, native(kColorShadow));
      lock.put_pixel(249, y, native(kColorLight));
    }
    // The slider groove is four rows deep (16..19) across columns 261..569.
    for (int x = 261; x <= 569; ++x) {
      lock.put_pixel(x, 16, native(kColorShadow));
      lock.put_pixel(x, 17, native(kColorBlack));
      lock.put_pixel(x, 18, native(kColorGroove));
      lock.put_pixel(x, 19, native(kColorGrooveLight));
    }
    // End caps: the left column 260 is shadow over rows 16..18 only, the right column 570 is light
    // over 16..19, and (569, 17) is groove rather than the black row's colour.
    box(260, 16, 260, 18, kColorShadow);
    box(570, 16, 570, 19, kColorGrooveLight);
    lock.put_pixel(569, 17, native(kColorGroove));
    // Minor ticks every 6 pixels from 265: 51 of them, the last at 265 + 6 * 50 = 565, rows
    // 31..33. Major ticks fall on every tenth one (265, 325, ... 565) and reach down to row 35 in
    // black, overwriting the minor tick at the same column.
    for (int j = 0; j <= 50; ++j) box(265 + 6 * j, 31, 265 + 6 * j, 33, kColorMinorTick);
    for (int j = 0; j <= 5; ++j) box(265 + 60 * j, 31, 265 + 60 * j, 35, kColorBlack);
    // The same frame is drawn twice, at offset 0 for the input well and 306 pixels right for the
    // output well: an outer raised bevel over 6..269 x 57..341 (light top and left, shadow then
    // black bottom and right) and an inner sunken border over 11..263 x 83..335 around the well
    // that starts at 13.
    for (int d : {0, 306}) {
      box(6 + d, 57, 267 + d, 57, kColorLight);
      box(6 + d, 57, 6 + d, 339, kColorLight);
      box(6 + d, 340, 268 + d, 340, kColorShadow);
      box(6 + d, 341, 269 + d, 341, kColorBlack);
      box(268 + d, 57, 268 + d, 340, kColorShadow);
      box(269 + d, 57, 269 + d, 341, kColorBlack);
      box(11 + d, 83, 262 + d, 83, kColorShadow);
      box(11 + d, 83, 11 + d, 334, kColorShadow);
      box(12 + d, 84, 261 + d, 84, kColorBlack);
      box(12 + d, 84, 12 + d, 334, kColorBlack);
      box(11 + d, 335, 263 + d, 335, kColorLight);
      box(263 + d, 83, 263 + d, 335, kColorLight);
    }
  }
  // The labels sit 306 pixels apart, the same offset as the two frames.
  plat::draw_text(surface, {14, 63}, "输入图象：", kColorInputLabel);
  plat::draw_text(surface, {320, 63}, "输出图象：", kColorOutputLabel);
}

// Reads every pixel back as RGB in row order, so surfaces of different formats can be compared by
// colour.
kit_test::RgbPicture colours_of(const plat::Surface& surface) {
  kit_test::RgbPicture picture{surface.width(), surface.height(), {}};
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) picture.pixels.push_back(surface.pixel_rgb(x, y));
  return picture;
}

using Background = ShellTest;

// Each bit depth gets a drawn and a reference surface of the same format, so native pixel values
// can be compared directly.
TEST_F(Background, EveryPixelOfEveryFormatIsTheLayouts) {
  for (int bits : {8, 16, 24, 32}) {
    SCOPED_TRACE(bits);
    plat::Surface drawn(kClientWidth, kClientHeight, bits);
    plat::Surface expected(kClientWidth, kClientHeight, bits);
    // Stale content underneath must not show through.
    drawn.fill(plat::match_color(drawn, 0x123456));
    draw_background(drawn);
    draw_reference_background(expected);
    // Counts mismatching pixels instead of stopping at the first, so the failure message reports
    // how much of the layout differs.
    int differing = 0;
    for (int y = 0; y < kClientHeight; ++y)
      for (int x = 0; x < kClientWidth; ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// What the window shows: the reference background with the buttons' normal
// images and the one thumb from the button sheet on it.
kit_test::RgbPicture expected_first_frame() {
  // The expected frame is built at 32 bits and then read back as RGB for comparison with what the
  // window shows.
  plat::Surface frame(kClientWidth, kClientHeight, 32);
  draw_reference_background(frame);
  // Each button copies its normal image, at the button's own size, from the sheet into its rect.
  const plat::Surface& sheet = *g_display.button_sheet;
  for (const ToolButton& b : g_tool_buttons.buttons)
    plat::blit(frame, b.rect, sheet,
               plat::Rect::of(b.normal_image.x, b.normal_image.y, b.rect.width(), b.rect.height()));
  // Only the first thumb is drawn; the test asserts a single thumb before relying on this.
  plat::blit(frame, plat::Rect::of(g_slider.positions[0], kThumbTop, kThumbWidth, kThumbHeight),
             sheet, plat::Rect::of(kThumbImageX, kSliderImageY, kThumbWidth, kThumbHeight));
  return colours_of(frame);
}

// Collects what the test fixture reports as shown at each client pixel, in the same row order as
// colours_of.
kit_test::RgbPicture shown_frame(ShellTest& test) {
  kit_test::RgbPicture picture{kClientWidth, kClientHeight, {}};
  for (int y = 0; y < kClientHeight; ++y)
    for (int x = 0; x < kClientWidth; ++x) picture.pixels.push_back(test.shown(x, y));
  return picture;
}

TEST_F(Background, FirstFrameIsTheLayoutWithButtonsAndThumb) {
  ASSERT_TRUE(g_display.button_sheet);
  ASSERT_EQ(g_slider.count, 1);
  EXPECT_TRUE(kit_test::matches_picture(shown_frame(*this), expected_first_frame(), "first_frame",
                                        temp_path("")));
}

// The large picture first paints over both wells, so any part of them not redrawn as background
// after the small one is opened would still show it.
TEST_F(Background, OpeningASmallerPictureRefillsTheWells) {
  ASSERT_TRUE(g_display.button_sheet);
  // A picture that covers both wells, then a small one in their middles: all
  // but the small one's places is background again.
  open_file(write_picture("cover.bmp", 300, 300, [](int x, int y) { return (x * 7 + y * 13) * 0x010203u; }));
  ASSERT_EQ(g_device_image.width, 300);
  auto small_colour = [](int x, int y) { return static_cast<uint32_t>(x * 0x0C0000 + y * 0x000A19 + 7); };
  open_file(write_picture("small.bmp", 20, 10, small_colour));
  ASSERT_EQ(g_device_image.width, 20);
  // placement_rect gives where a 20 x 10 picture sits in each well; these two rects are the places
  // allowed to differ from the empty-layout reference.
  const plat::Rect input = placement_rect(kInputWellLeft, 20, 10);
  const plat::Rect output = placement_rect(kOutputWellLeft, 20, 10);
  const std::vector<kit_test::PixelRect> pictures = {
      {input.left, input.top, input.width(), input.height()},
      {output.left, output.top, output.width(), output.height()}};
  EXPECT_TRUE(kit_test::matches_picture(shown_frame(*this), expected_first_frame(), "after_open",
                                        temp_path(""), pictures));
  // The small picture itself, at its own size, pixel for pixel.
  int differing = 0;
  // The input well must show the small picture unchanged, each pixel equal to the colour it was
  // written with.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) differing += shown(input.left + x, input.top + y) != small_colour(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace dravik::test
