// The settings dialog's rules and the threshold slider's drags.
#include "platform/gui/dialogs.h"
#include "platform/gui/message_queue.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/settings_dialog.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/slider_view.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

// Adds access to the settings dialog and a way to tell whether a conversion ran since a given
// moment.
class Settings : public ShellTest {
 public:
  void settings(std::function<void(plat::Window*)> action) {
    // The action runs while the dialog is open and must close it itself, by Confirm or by
    // WM_CLOSE.
    with_dialog(kCmdSettings, open_settings_dialog, std::move(action));
  }
  // Opens a picture so that conversions show; its device image is then spoiled
  // so that a conversion can be told from none.
  void open_and_spoil() {
    open_file(write_picture("grey.bmp", 16, 4, [](int x, int) { return x < 8 ? 0u : 0xFFFFFFu; }));
    spoil();
  }
  // A width of 0 marks the device image as stale; converting the 16 x 4 picture sets it back to
  // 16.
  void spoil() { g_device_image.width = 0; }
  bool converted() const { return g_device_image.width == 16; }
};

TEST_F(Settings, DefaultStateOfTheDialog) {
  settings([](plat::Window* d) {
    // The scan list has five entries and the depth list four, both starting at their first entry;
    // the header box starts checked and the reversal box unchecked.
    EXPECT_EQ(plat::list_count(d, kIdScanList), 5);
    EXPECT_EQ(plat::list_count(d, kIdDepthList), 4);
    EXPECT_EQ(plat::list_selection(d, kIdScanList), 0);
    EXPECT_EQ(plat::list_selection(d, kIdDepthList), 0);
    EXPECT_TRUE(plat::item_checked(d, kIdHeaderBox));
    EXPECT_TRUE(plat::item_enabled(d, kIdHeaderBox));
    EXPECT_FALSE(plat::item_checked(d, kIdReverseBox));
    EXPECT_TRUE(plat::item_enabled(d, kIdReverseBox));
    plat::post_message(d, plat::WM_CLOSE, 0, 0);
  });
}

TEST_F(Settings, NucleusForcesTheHeaderAndConfirmConverts) {
  open_and_spoil();
  settings([](plat::Window* d) {
    plat::check_item(d, kIdHeaderBox, false);
    // Scan entry 4, Nucleus, checks the header box and locks it, overriding the uncheck made just
    // before.
    plat::list_pick(d, kIdScanList, 4);
    EXPECT_TRUE(plat::item_checked(d, kIdHeaderBox));
    EXPECT_FALSE(plat::item_enabled(d, kIdHeaderBox));
    plat::click_item(d, kIdConfirm);
  });
  EXPECT_EQ(g_settings.scanMode, ScanNucleus);
  EXPECT_TRUE(g_settings.writeHeader);
  EXPECT_TRUE(converted());
  // Reopened, the dialog shows the Nucleus entry with the header box fixed.
  settings([](plat::Window* d) {
    EXPECT_EQ(plat::list_selection(d, kIdScanList), 4);
    EXPECT_TRUE(plat::item_checked(d, kIdHeaderBox));
    EXPECT_FALSE(plat::item_enabled(d, kIdHeaderBox));
    // Leaving Nucleus unlocks the box but keeps the check that Nucleus forced.
    plat::list_pick(d, kIdScanList, 0);
    EXPECT_TRUE(plat::item_enabled(d, kIdHeaderBox));
    EXPECT_TRUE(plat::item_checked(d, kIdHeaderBox));
    plat::click_item(d, kIdConfirm);
  });
  EXPECT_EQ(g_settings.scanMode, ScanHorizontal);
}

TEST_F(Settings, DepthChangeUnchecksAndDisablesTheReversalBox) {
  settings([](plat::Window* d) {
    plat::click_item(d, kIdReverseBox);
    ASSERT_TRUE(plat::item_checked(d, kIdReverseBox));
    // Depth entry 2 is 4 bits. A depth other than the first clears and locks the reversal box, and
    // going back to the first unlocks it without checking it again.
    plat::list_pick(d, kIdDepthList, 2);
    EXPECT_FALSE(plat::item_checked(d, kIdReverseBox));
    EXPECT_FALSE(plat::item_enabled(d, kIdReverseBox));
    plat::list_pick(d, kIdDepthList, 0);
    EXPECT_FALSE(plat::item_checked(d, kIdReverseBox));
    EXPECT_TRUE(plat::item_enabled(d, kIdReverseBox));
    plat::list_pick(d, kIdDepthList, 2);
    plat::click_item(d, kIdConfirm);
  });
  EXPECT_EQ(g_settings.grayBits, 4);
  EXPECT_FALSE(g_settings.reverseBits);
  ASSERT_EQ(g_slider.count, 15);
  // 4 bits gives 15 thumbs, 19 pixels apart from 281 to 547. Their thresholds follow (position -
  // 262) * 765 / 298, so truncation gives 19 * 765 / 298 = 48 and 285 * 765 / 298 = 731.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(g_slider.positions[k], 281 + 19 * k) << k;
  EXPECT_EQ(g_settings.thresholds[0], 48);
  EXPECT_EQ(g_settings.thresholds[14], 731);
  // At 4 bits the reversal box opens disabled.
  settings([](plat::Window* d) {
    EXPECT_FALSE(plat::item_enabled(d, kIdReverseBox));
    EXPECT_FALSE(plat::item_checked(d, kIdReverseBox));
    plat::post_message(d, plat::WM_CLOSE, 0, 0);
  });
}

TEST_F(Settings, CloseBoxChangesNothingAndConvertsNothing) {
  open_and_spoil();
  const ConversionSettings before = g_settings;
  settings([](plat::Window* d) {
    plat::list_pick(d, kIdScanList, 2);
    plat::list_pick(d, kIdDepthList, 1);
    plat::check_item(d, kIdHeaderBox, false);
    plat::post_message(d, plat::WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(g_settings.scanMode, before.scanMode);
  EXPECT_EQ(g_settings.grayBits, before.grayBits);
  EXPECT_EQ(g_settings.writeHeader, before.writeHeader);
  // The default single thumb of one bit survives, and the spoilt width stays 0.
  EXPECT_EQ(g_slider.count, 1);
  EXPECT_FALSE(converted());
}

TEST_F(Settings, SameDepthKeepsADraggedThumb) {
  settings([](plat::Window* d) {
    plat::list_pick(d, kIdDepthList, 2);
    plat::click_item(d, kIdConfirm);
  });
  // Grabbed 4 pixels into the thumb at 281 and released at 270, the thumb's left edge lands at
  // 266. Confirming the same depth must not spread the thumbs out again.
  drag(281 + 4, 15, 270, 15);
  ASSERT_EQ(g_slider.positions[0], 266);
  settings([](plat::Window* d) { plat::click_item(d, kIdConfirm); });
  EXPECT_EQ(g_slider.positions[0], 266);
  EXPECT_EQ(g_settings.thresholds[0], (266 - 262) * 765 / 298);
}

using Slider = Settings;

TEST_F(Slider, OneThumbDraggedToTheEnds) {
  const struct {
    int to_x;
    int position;
    int threshold;
  } cases[] = {{0, 262, 0}, {581, 560, 765}, {300, 296, (296 - 262) * 765 / 298}};
  for (const auto& c : cases) {
    const int from = g_slider.positions[0] + 4;
    drag(from, 15, c.to_x - 4 + 4, 15);
    EXPECT_EQ(g_slider.positions[0], c.position) << c.to_x;
    EXPECT_EQ(g_settings.thresholds[0], c.threshold) << c.to_x;
    // The thumb is drawn where it now sits.
    EXPECT_EQ(shown(c.position + 4, 7 + 12),
              g_display.button_sheet->pixel_rgb(kThumbImageX + 4, kSliderImageY + 12));
  }
}

TEST_F(Slider, FullyLeftMakesOnlyBlackDarkAndFullyRightEverything) {
  open_file(write_picture("dark.bmp", 8, 1, [](int x, int) { return x == 0 ? 0u : 0x010101u; }));
  // The thumb goes to 262, threshold 0, so a pixel of 0x010101 is already too light. Later the
  // thumb, still at 262, is grabbed at 266 and taken to 560, threshold 765, where even white
  // counts.
  drag(419, 15, 0, 15);
  EXPECT_EQ(g_device_image.data[0], 0x80);  // only pure black is 1
  drag(266, 15, 581, 15);
  open_file(write_picture("light.bmp", 8, 1, [](int, int) { return 0xFFFFFFu; }));
  EXPECT_EQ(g_device_image.data[0], 0xFF);  // every pixel is 1
}

TEST_F(Slider, MiddleOfThreeStopsNinePixelsFromItsNeighbour) {
  settings([](plat::Window* d) {
    plat::list_pick(d, kIdDepthList, 1);
    plat::click_item(d, kIdConfirm);
  });
  ASSERT_EQ(g_slider.count, 3);
  // The three thumbs start 76 pixels apart, at thresholds 195, 390 and 585.
  EXPECT_EQ(g_slider.positions[0], 338);
  EXPECT_EQ(g_slider.positions[1], 414);
  EXPECT_EQ(g_slider.positions[2], 490);
  // The middle thumb, grabbed at 418 and pulled far left, stops at 338 + 9 = 347. Pulled right, it
  // stops at 490 - 9 = 481, threshold 219 * 765 / 298 = 562, while its neighbours keep theirs.
  drag(418, 15, 100, 15);
  EXPECT_EQ(g_slider.positions[1], 347);
  drag(351, 15, 581, 15);
  EXPECT_EQ(g_slider.positions[1], 481);
  EXPECT_EQ(g_settings.thresholds[0], 195);
  EXPECT_EQ(g_settings.thresholds[1], (481 - 262) * 765 / 298);
  EXPECT_EQ(g_settings.thresholds[2], 585);
}

TEST_F(Slider, ReleaseConvertsEvenUnmovedAndOnlyThen) {
  open_and_spoil();
  // The single thumb starts at 415, threshold 153 * 765 / 298 = 392. Grabbed at 419 and moved to
  // 430, it is drawn at 426, but only the release applies it.
  mouse_down(419, 15);
  mouse_move(430, 15, true);
  EXPECT_FALSE(converted()) << "dragging alone does not convert";
  EXPECT_EQ(g_settings.thresholds[0], 392) << "thresholds change at release";
  mouse_up(430, 15);
  EXPECT_TRUE(converted());
  EXPECT_EQ(g_slider.positions[0], 426);
  spoil();
  const int threshold = g_settings.thresholds[0];
  // A press and release without a move still converts once.
  mouse_down(430, 15);
  mouse_up(430, 15);
  EXPECT_TRUE(converted());
  EXPECT_EQ(g_settings.thresholds[0], threshold);
}

TEST_F(Slider, GrabsAtTheEdgesInclusive) {
  const struct {
    int x, y;
    bool grabs;
  } cases[] = {{415, 7, true},  {424, 31, true},  {414, 15, false},
               {425, 15, false}, {420, 6, false}, {420, 32, false}};
  for (const auto& c : cases) {
    const int before = g_slider.positions[0];
    drag(c.x, c.y, c.x - 20, c.y);
    EXPECT_EQ(g_slider.positions[0] != before, c.grabs) << c.x << ", " << c.y;
    // A grabbing drag leaves the thumb at 395; grabbing it at the same offset and dragging 20
    // pixels right restores 415 for the next case.
    if (g_slider.positions[0] != before) drag(395 + (c.x - 415), 15, 395 + (c.x - 415) + 20, 15);
    ASSERT_EQ(g_slider.positions[0], 415);
  }
}

TEST_F(Slider, EightBitsHasNoThumbs) {
  open_and_spoil();
  settings([](plat::Window* d) {
    // Depth entry 3 is 8 bits, which has no thresholds and so no thumbs, yet confirming still
    // converts.
    plat::list_pick(d, kIdDepthList, 3);
    plat::click_item(d, kIdConfirm);
  });
  EXPECT_EQ(g_slider.count, 0);
  EXPECT_TRUE(converted());
  // The old thumb is erased: bare track shows the groove.
  EXPECT_EQ(shown(419, 17), kColorBlack);
  EXPECT_EQ(shown(419, 25), kColorSliderPanel);
  spoil();
  // A press where the thumb used to be grabs nothing, so nothing converts.
  drag(419, 15, 300, 15);
  EXPECT_FALSE(converted());
}

}  // namespace
}  // namespace dravik::test
