// Every kind of picture file opens through the open command and is converted.
#include <filesystem>

#include <QImage>

#include "platform/gui/menus.h"
#include "tests/tool/shell/shell_fixture.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture.h"
#include "tool/shell/main_window.h"
#include "tool/shell/preview_display.h"
#include "tool/shell/shell_ids.h"
#include "tool/shell/window_state.h"

namespace dravik::test {
namespace {

using Loaders = ShellTest;

TEST_F(Loaders, EveryKindOpensAndConverts) {
  // Left half black, right half white, 24 x 10.
  auto colour = [](int x, int) { return x < 12 ? 0x000000u : 0xFFFFFFu; };
  const std::string bmp = write_picture("kinds.bmp", 24, 10, colour);
  QImage image(24, 10, QImage::Format_RGB32);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 24; ++x) image.setPixel(x, y, colour(x, y) | 0xFF000000u);
  const std::string png = temp_path("kinds.png");
  const std::string jpg = temp_path("kinds_jpeg.bmp");  // content decides, not the name
  ASSERT_TRUE(image.save(QString::fromStdString(png), "PNG"));
  ASSERT_TRUE(image.save(QString::fromStdString(jpg), "JPG", 100));

  // The tool's own formats, written by the save commands from the bitmap.
  open_file(bmp);
  const std::string bpp = temp_path("kinds_saved.bpp");
  const std::string c = temp_path("kinds_saved.c");
  std::filesystem::remove(bpp);
  std::filesystem::remove(c);
  file_answers_.push_back(bpp);
  command(kCmdSaveBpp);
  file_answers_.push_back(c);
  command(kCmdSaveC);
  ASSERT_TRUE(std::filesystem::exists(bpp));
  ASSERT_TRUE(std::filesystem::exists(c));

  for (const std::string& path : {bmp, png, jpg, bpp, c}) {
    g_device_image.width = 0;
    std::ranges::fill(g_device_image.data, 0x55);
    open_file(path);
    EXPECT_TRUE(boxes_.empty()) << path;
    EXPECT_TRUE(plat::menu_item_enabled(main_window(), kCmdSaveC)) << path;
    EXPECT_EQ(g_device_image.width, 24) << path;
    EXPECT_EQ(g_device_image.height, 10) << path;
    // Each row: 12 black pixels (1) then 12 white ones (0), three bytes a row.
    EXPECT_EQ(g_device_image.data[0], 0xFF) << path;
    EXPECT_EQ(g_device_image.data[1], 0xF0) << path;
    EXPECT_EQ(g_device_image.data[2], 0x00) << path;
    const plat::Rect r = placement_rect(kInputWellLeft, 24, 10);
    EXPECT_EQ(shown(r.left, r.top), 0x000000u) << path;
    EXPECT_EQ(shown(r.right - 1, r.bottom - 1), 0xFFFFFFu) << path;
  }
}

}  // namespace
}  // namespace dravik::test
