// Opening pictures through the menu, their conversion, placement and saving.
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/gui/menus.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/conversion_settings.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/interaction/messages.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

using OpenConvert = ShellTest;

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, since the
// stream iterator then yields nothing.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The distinct colours shown in the output well's area of the picture.
std::set<uint32_t> output_colours(ShellTest& t, plat::Rect r,
                                  uint32_t (ShellTest::*shown)(int, int)) {
  // Visits every pixel of the half-open rectangle r through the member it is given, so a ramp that
  // collapsed to fewer levels shows up as a smaller set.
  std::set<uint32_t> colours;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) colours.insert((t.*shown)(x, y));
  return colours;
}

// A 100 x 40 picture sits at 13 + (250 - 100) / 2 = 88 and 85 + (250 - 40) / 2 = 190 in the input
// well. The probes below check its corners and the well colour one pixel outside them, then the
// same points shifted 306 to the right in the output well.
TEST_F(OpenConvert, OpenEnablesSavesAndConvertsAtOnce) {
  const std::string path =
      write_picture("half.bmp", 100, 40, [](int x, int) { return x < 50 ? 0x000000u : 0xFFFFFFu; });
  open_file(path);
  // Exactly one dialog request, the one answered with the path that open_file queued.
  ASSERT_EQ(file_requests_.size(), 1u);
  EXPECT_EQ(file_requests_[0].title, "DRAVIK打开数据文件");
  EXPECT_EQ(file_requests_[0].mode, plat::FileDialogMode::Open);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(g_shell.picture_path, path);
  EXPECT_TRUE(plat::menu_item_enabled(main_window(), kCmdSaveBpp));
  EXPECT_TRUE(plat::menu_item_enabled(main_window(), kCmdSaveC));
  EXPECT_EQ(g_device_image.width, 100);
  EXPECT_EQ(g_device_image.height, 40);
  // Black pixels become 1 at one bit: the first byte of a row holds eight of them.
  EXPECT_EQ(g_device_image.data[0], 0xFF);
  // At one bit a 100-pixel row takes 13 bytes; byte 12 holds pixels 96 to 99, all white, so it is
  // zero.
  EXPECT_EQ(g_device_image.data[12], 0x00);
  // The input well shows the picture centred, the output well its conversion.
  EXPECT_EQ(shown(88, 190), 0x000000u);
  EXPECT_EQ(shown(187, 229), 0xFFFFFFu);
  EXPECT_EQ(shown(87, 190), kColorInputWell);
  EXPECT_EQ(shown(188, 229), kColorInputWell);
  EXPECT_EQ(shown(88, 189), kColorInputWell);
  EXPECT_EQ(shown(394, 190), 0x000000u);
  EXPECT_EQ(shown(493, 229), 0xFFFFFFu);
  EXPECT_EQ(shown(393, 190), kColorOutputWell);
  EXPECT_EQ(shown(494, 230), kColorOutputWell);
}

TEST_F(OpenConvert, OutputAtOneBitIsBlackAndWhiteOnly) {
  open_file(write_picture("ramp1.bmp", 200, 100, [](int x, int) {
    // v runs from 0 at x = 0 to 255 at x = 199, so the ramp covers every grey level and any output
    // colour beyond black and white would show.
    const uint32_t v = static_cast<uint32_t>(x * 255 / 199);
    return (v << 16) | (v << 8) | v;
  }));
  const auto colours = output_colours(*this, placement_rect(kOutputWellLeft, 200, 100), &ShellTest::shown);
  EXPECT_EQ(colours, (std::set<uint32_t>{0x000000u, 0xFFFFFFu}));
}

TEST_F(OpenConvert, OutputAtTwoBitsShowsFourGrays) {
  open_file(write_picture("ramp2.bmp", 200, 100, [](int x, int) {
    const uint32_t v = static_cast<uint32_t>(x * 255 / 199);
    return (v << 16) | (v << 8) | v;
  }));
  // Thresholds here use the 0 to 765 scale of the slider; these three split it into four, the same
  // values the three-thumb slider starts with.
  g_settings.grayBits = 2;
  g_settings.thresholds = {195, 390, 585};
  command(kCmdConvert);
  const auto colours = output_colours(*this, placement_rect(kOutputWellLeft, 200, 100), &ShellTest::shown);
  EXPECT_EQ(colours, (std::set<uint32_t>{0x000000u, 0x555555u, 0xAAAAAAu, 0xFFFFFFu}));
}

TEST_F(OpenConvert, PicturesArePlacedByTheWellRule) {
  // The rows show each side capped at the well's 250 pixels and centred with the offset rounded
  // down: 1 x 1 lands at 13 + 249 / 2 = 137, and 249 x 251 keeps its width of 249 at 13 but is cut
  // to 85..335 in height.
  const struct {
    int w, h;
    plat::Rect input;
  } cases[] = {
      {100, 40, plat::Rect{88, 190, 188, 230}},
      {250, 250, plat::Rect{13, 85, 263, 335}},
      {300, 100, plat::Rect{13, 160, 263, 260}},
      {800, 100, plat::Rect{13, 160, 263, 260}},
      {1, 1, plat::Rect{137, 209, 138, 210}},
      {249, 251, plat::Rect{13, 85, 262, 335}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(placement_rect(kInputWellLeft, c.w, c.h), c.input) << c.w << " x " << c.h;
    plat::Rect out = c.input;
    // The output well's rectangle is the input well's one moved 306 pixels to the right.
    out.left += 306;
    out.right += 306;
    EXPECT_EQ(placement_rect(kOutputWellLeft, c.w, c.h), out) << c.w << " x " << c.h;
  }
  // Shown through the open command: a red picture fills exactly its rectangle.
  for (const auto& c : {cases[0], cases[1], cases[2]}) {
    open_file(write_picture("red.bmp", c.w, c.h, [](int, int) { return 0xFF0000u; }));
    const plat::Rect r = c.input;
    EXPECT_EQ(shown(r.left, r.top), 0xFF0000u) << c.w;
    EXPECT_EQ(shown(r.right - 1, r.bottom - 1), 0xFF0000u) << c.w;
    // A side flush with the well has no well colour beyond it, so only sides with a margin are
    // probed.
    if (r.left > kInputWellLeft) {
      EXPECT_EQ(shown(r.left - 1, r.top), kColorInputWell) << c.w;
    }
    if (r.top > kWellTop) {
      EXPECT_EQ(shown(r.left, r.top - 1), kColorInputWell) << c.w;
    }
    if (r.bottom < kWellTop + kWellSize) {
      EXPECT_EQ(shown(r.left, r.bottom), kColorInputWell) << c.w;
    }
  }
}

TEST_F(OpenConvert, FailedOpenGreysTheSavesEvenAfterAGoodOne) {
  // A good picture comes first, so the test shows that the failure clears the state a previous
  // open had set.
  open_file(write_picture("good.bmp", 20, 20, [](int, int) { return 0x808080u; }));
  ASSERT_TRUE(plat::menu_item_enabled(main_window(), kCmdSaveBpp));
  const std::string junk = temp_path("junk.bin");
  std::ofstream(junk, std::ios::binary) << "this is no picture at all";
  open_file(junk);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, msg::kUnrecognised);
  EXPECT_EQ(boxes_[0].caption, "Dravik-Pixmolt");
  EXPECT_FALSE(plat::menu_item_enabled(main_window(), kCmdSaveBpp));
  EXPECT_FALSE(plat::menu_item_enabled(main_window(), kCmdSaveC));
  EXPECT_FALSE(g_input_picture.has_value());
  // The old picture is gone from the wells.
  EXPECT_EQ(shown(137, 209), kColorInputWell);
  EXPECT_EQ(shown(443, 209), kColorOutputWell);
}

TEST_F(OpenConvert, CancelledOpenChangesNothing) {
  open_file(write_picture("kept.bmp", 20, 20, [](int, int) { return 0x808080u; }));
  file_answers_.push_back("");
  command(kCmdOpen);
  EXPECT_TRUE(plat::menu_item_enabled(main_window(), kCmdSaveBpp));
  EXPECT_EQ(g_device_image.width, 20);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(OpenConvert, TooLargePictureIsRefusedWithBothMessages) {
  // Width 801 is refused before conversion: a box captioned DRAVIK comes first, then the same
  // unrecognised message as for junk.
  open_file(write_picture("wide.bmp", 801, 2, [](int, int) { return 0u; }));
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].caption, "DRAVIK");
  EXPECT_EQ(boxes_[1].text, msg::kUnrecognised);
  EXPECT_FALSE(plat::menu_item_enabled(main_window(), kCmdSaveC));
}

TEST_F(OpenConvert, SaveAsksBeforeReplacingAndKeepsTheFileOnCancel) {
  open_file(write_picture("save.bmp", 16, 8, [](int x, int) { return x < 8 ? 0u : 0xFFFFFFu; }));
  const std::string target = temp_path("existing.bpp");
  std::ofstream(target, std::ios::binary) << "old contents";

  box_answer_ = 2;  // Cancel
  file_answers_.push_back(target);
  // The answer 2 makes the overwrite box decline, so the file must keep its old contents.
  command(kCmdSaveBpp);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, msg::kOverwrite);
  EXPECT_EQ(read_all(target), "old contents");
  EXPECT_EQ(file_requests_.back().title, "DRAVIK保存数据文件");
  EXPECT_EQ(file_requests_.back().mode, plat::FileDialogMode::Save);

  box_answer_ = 1;  // OK
  file_answers_.push_back(target);
  command(kCmdSaveBpp);
  ASSERT_EQ(boxes_.size(), 2u);
  const std::string written = read_all(target);
  // A DATAHEAD of six bytes, then two bytes a row.
  ASSERT_EQ(written.size(), 6u + 16u);
  EXPECT_EQ(static_cast<uint8_t>(written[6]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(written[7]), 0x00);
}

TEST_F(OpenConvert, SaveCWritesTheArrayAndStartsTheEditor) {
  open_file(write_picture("logo.bmp", 8, 2, [](int, int) { return 0u; }));
  const std::string typed = temp_path("logo_out");
  std::filesystem::remove(typed + ".c");
  file_answers_.push_back(typed);
  command(kCmdSaveC);
  // A bare name gets the C filter's own extension.
  ASSERT_TRUE(std::filesystem::exists(typed + ".c"));
  EXPECT_FALSE(std::filesystem::exists(typed + ".bpp"));
  // The array name is built from the file's base name.
  EXPECT_NE(read_all(typed + ".c").find("Image_logo_out"), std::string::npos);
  ASSERT_EQ(shell_requests_.size(), 1u);
  EXPECT_EQ(shell_requests_[0].action, plat::ShellAction::Editor);
  EXPECT_EQ(shell_requests_[0].target, typed + ".c");
}

TEST_F(OpenConvert, SavesDoNothingWithoutAPicture) {
  for (int id : {kCmdSaveBpp, kCmdSaveC}) {
    // choose_menu_item returns false for the greyed items; command then posts the same WM_COMMAND
    // directly, and that must still ask for no file.
    EXPECT_FALSE(plat::choose_menu_item(main_window(), id));
    command(id);  // as tool buttons 2 and 3 issue it
  }
  EXPECT_TRUE(file_requests_.empty());
}

}  // namespace
}  // namespace dravik::test
