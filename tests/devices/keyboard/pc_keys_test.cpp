// The keys, LCD, pen area and resources the real Tarvo_Init declares, as the
// simulator registered them.
#include <gtest/gtest.h>

#include "devices/keyboard/pc.h"
#include "platform/gui/resources.h"
#include "tarvo/src/state.h"
#include "tests/devices/keyboard/pc_support.h"

using namespace tarvo::detail;

namespace {

// The simulator's record of the last run stays until the next run starts.
const TarvoState& Described() {
  // The program runs once per test binary, on the first call; later calls reuse g_tarvo as that
  // run left it.
  static bool ran = false;
  if (!ran) {
    // A failed exit is reported, but the state is still returned for the caller's checks.
    EXPECT_EQ(RunPcInProcess("wait 50\nexit\n"), 0);
    ran = true;
  }
  return *g_tarvo;
}

// Linear search by code; returns nullptr when no key has that code.
const TarvoKey* KeyOf(int code) {
  for (const TarvoKey& key : Described().ui.keys)
    if (key.code == code) return &key;
  return nullptr;
}

TEST(PcKeys, AllKeysRegisteredInCodeOrder) {
  const TarvoState& t = Described();
  // Codes 0..106 sit at the index equal to their code, so keys[i] is key i.
  ASSERT_EQ(t.ui.keys.size(), 107u);
  for (int i = 0; i < 107; ++i) EXPECT_EQ(t.ui.keys[i].code, i);
}

TEST(PcKeys, PositionsImagesAndSizes) {
  struct Case {
    int code, x, y, up_x, up_y, down_x, down_y, width, height;
  } cases[] = {
      {0, 258, 363, 10, 134, 49, 134, 39, 31},    {1, 15, 322, 12, 24, 12, 169, 16, 14},
      {5, 107, 322, 104, 24, 104, 169, 16, 14},   {9, 194, 322, 191, 24, 191, 169, 16, 14},
      {13, 281, 322, 278, 24, 278, 169, 16, 14},  {16, 344, 322, 341, 24, 341, 169, 16, 14},
      {17, 15, 346, 12, 48, 12, 193, 16, 14},     {31, 281, 346, 278, 48, 278, 193, 16, 14},
      {32, 15, 363, 12, 65, 12, 210, 25, 14},     {44, 252, 363, 249, 65, 249, 210, 16, 14},
      {45, 15, 380, 12, 82, 12, 227, 31, 14},     {56, 239, 380, 236, 82, 236, 227, 16, 14},
      {57, 15, 397, 12, 99, 12, 244, 39, 14},     {67, 228, 397, 225, 99, 225, 244, 16, 14},
      {68, 247, 397, 244, 99, 244, 244, 50, 14},  {69, 15, 414, 12, 116, 12, 261, 25, 14},
      {70, 272, 414, 12, 116, 12, 261, 25, 14},   {71, 43, 414, 40, 116, 40, 261, 25, 14},
      {72, 216, 414, 40, 116, 40, 261, 25, 14},   {73, 71, 414, 68, 116, 68, 261, 25, 14},
      {74, 188, 414, 68, 116, 68, 261, 25, 14},   {75, 99, 414, 96, 116, 96, 261, 86, 14},
      {76, 244, 414, 241, 116, 241, 261, 25, 14}, {77, 306, 346, 303, 48, 303, 193, 16, 14},
      {81, 325, 363, 322, 65, 322, 210, 16, 14},  {85, 344, 380, 341, 82, 341, 227, 16, 14},
      {86, 369, 346, 366, 48, 366, 193, 16, 14},  {92, 369, 380, 366, 82, 366, 227, 16, 14},
      {97, 407, 397, 404, 99, 404, 244, 16, 14},  {98, 325, 397, 322, 99, 322, 244, 16, 14},
      {99, 306, 414, 303, 116, 303, 261, 16, 14}, {101, 344, 414, 341, 116, 341, 261, 16, 14},
      {102, 426, 346, 423, 48, 423, 193, 16, 14}, {103, 426, 363, 423, 65, 423, 210, 16, 31},
      {104, 426, 397, 423, 99, 423, 244, 16, 31}, {105, 407, 414, 404, 116, 404, 261, 16, 14},
      {106, 369, 414, 366, 116, 366, 261, 35, 14},
  };
  // Each case gives one width and height for all three rectangles, so the face, the released image
  // and the pressed image are the same size.
  for (const Case& c : cases) {
    const TarvoKey* key = KeyOf(c.code);
    ASSERT_NE(key, nullptr) << c.code;
    EXPECT_EQ(key->face, TarvoRect::of(c.x, c.y, c.width, c.height)) << "key " << c.code;
    EXPECT_EQ(key->up, TarvoRect::of(c.up_x, c.up_y, c.width, c.height)) << "key " << c.code;
    EXPECT_EQ(key->down, TarvoRect::of(c.down_x, c.down_y, c.width, c.height)) << "key " << c.code;
  }
}

TEST(PcKeys, FaceIsImagePlusOffsetAndPressedImageLiesLower) {
  for (const TarvoKey& key : Described().ui.keys) {
    // Key 0 and the twins 70, 72 and 74 are excluded: key 0's face (258,363) is not its image
    // (10,134) plus (3,298), and the twins reuse left-hand images at other faces.
    if (key.code == 0 || key.code == 70 || key.code == 72 || key.code == 74) continue;
    // Key 1, for example: image (12,24) gives face (15,322) and pressed image (12,169), that is 24
    // + 145.
    EXPECT_EQ(key.face.left, key.up.left + 3) << "key " << key.code;
    EXPECT_EQ(key.face.top, key.up.top + 298) << "key " << key.code;
    EXPECT_EQ(key.down.left, key.up.left) << "key " << key.code;
    EXPECT_EQ(key.down.top, key.up.top + 145) << "key " << key.code;
  }
}

TEST(PcKeys, RightHandTwinsShareTheLeftImages) {
  // Key 69 and key 70 both draw from (12,116) but stand at x 15 and x 272; 71/72 and 73/74 are
  // paired the same way.
  for (auto [left, right] : {std::pair{69, 70}, std::pair{71, 72}, std::pair{73, 74}}) {
    EXPECT_EQ(KeyOf(left)->up, KeyOf(right)->up) << left << "/" << right;
    EXPECT_EQ(KeyOf(left)->down, KeyOf(right)->down) << left << "/" << right;
    EXPECT_NE(KeyOf(left)->face, KeyOf(right)->face) << left << "/" << right;
  }
}

// Counts the cells that are 0 in the key's shape mask.
int UnclickablePixels(const TarvoKey& key) {
  int n = 0;
  for (uint8_t cell : key.shape) n += cell == 0;
  return n;
}

TEST(PcKeys, OnlyTheEnterKeysCornerIsNotClickable) {
  const TarvoKey* enter = KeyOf(0);
  ASSERT_NE(enter, nullptr);
  // 13 x 17 = 221 cells of key 0's 39 x 31 face are 0 in its shape.
  EXPECT_EQ(UnclickablePixels(*enter), 13 * 17);
  struct Case {
    int x, y;
    bool clickable;
  } cases[] = {
      {258, 363, false}, {270, 379, false}, {262, 378, false}, {269, 366, false},
      {271, 363, true},  {258, 380, true},  {296, 393, true},  {285, 388, true},
  };
  // The corner points (258..270, 363..379) are not clickable, while x 271 on the top row and y 380
  // on the left edge are, which bounds the cut-out at 13 x 17.
  for (const Case& c : cases)
    EXPECT_EQ(KeyContains(*enter, {c.x, c.y}), c.clickable) << c.x << "," << c.y;
  // Every other key has no zero cell in its shape.
  for (const TarvoKey& key : Described().ui.keys)
    if (key.code != 0) {
      EXPECT_EQ(UnclickablePixels(key), 0) << "key " << key.code;
    }
}

// Only the face of the lower-indexed key is scanned, since a pixel inside both keys must lie
// inside both faces; that is 107 x 106 / 2 = 5671 pairs.
TEST(PcKeys, NoFacePixelBelongsToTwoKeys) {
  const TarvoState& t = Described();
  for (size_t a = 0; a < t.ui.keys.size(); ++a)
    for (size_t b = a + 1; b < t.ui.keys.size(); ++b) {
      const TarvoRect& f = t.ui.keys[a].face;
      for (int y = f.top; y < f.bottom; ++y)
        for (int x = f.left; x < f.right; ++x)
          if (KeyContains(t.ui.keys[a], {x, y}) && KeyContains(t.ui.keys[b], {x, y}))
            ADD_FAILURE() << "keys " << t.ui.keys[a].code << " and " << t.ui.keys[b].code << " at "
                          << x << "," << y;
    }
}

TEST(PcDescription, WindowScreenPenAreaAndSound) {
  const TarvoState& t = Described();
  EXPECT_EQ(t.desc.window_width, 460);
  EXPECT_EQ(t.desc.window_height, 448);
  EXPECT_EQ(t.desc.caption, 0);
  EXPECT_STREQ(t.desc.title, "Tarvo-PC");
  EXPECT_STREQ(t.desc.face_name, "IDB_FACE");
  EXPECT_STREQ(t.desc.button_name, "IDB_BUTTON");
  const TarvoLcd& lcd = t.desc.lcd[0];
  EXPECT_EQ(lcd.x, 70);
  EXPECT_EQ(lcd.y, 24);
  EXPECT_EQ(lcd.width, 320);
  EXPECT_EQ(lcd.height, 240);
  EXPECT_EQ(lcd.zoom, 0);
  EXPECT_EQ(lcd.scan_mode, 0);
  EXPECT_EQ(lcd.depth, 8);
  // Compared by address: the LCD must draw straight from the program's ScreenBuffer.
  EXPECT_EQ(lcd.frame_buffer, ScreenBuffer);
  // Only the first LCD entry is in use; the second has width 0.
  EXPECT_EQ(t.desc.lcd[1].width, 0);
  EXPECT_EQ(t.desc.pen_area, TarvoRect::of(70, 24, 320, 240));
  EXPECT_EQ(t.desc.pen_zoom, 0);
  EXPECT_EQ(t.shared.click_sound, 130);
  EXPECT_EQ(t.shared.click_on, 1);
  EXPECT_EQ(t.desc.icon_id, 104);
  // Icon 104 and sound 130 must exist as resources, matching icon_id and click_sound.
  EXPECT_TRUE(plat::has_icon(104));
  EXPECT_TRUE(plat::resource_bytes(":/sounds/130.wav").has_value());
}

TEST(PcResources, PopupMenuInOrder) {
  // Menu 139 has a single top item whose submenu is the popup; items[3] is checked only as a
  // separator.
  const plat::MenuTemplate* popup = plat::find_menu(139);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->size(), 1u);
  const auto& items = popup->front().submenu;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].text, "&About...");
  EXPECT_EQ(items[0].id, 40002);
  EXPECT_EQ(items[1].text, "系统复位(&R)");
  EXPECT_EQ(items[1].id, 40015);
  EXPECT_EQ(items[2].text, "窗口最小化(&M)");
  EXPECT_EQ(items[2].id, 40013);
  EXPECT_TRUE(items[3].is_separator());
  EXPECT_EQ(items[4].text, "&Exit");
  EXPECT_EQ(items[4].id, 40005);
}

TEST(PcResources, MenuBar) {
  // Menu 107 is the four-title bar; only the first entry of each of the last three submenus is
  // checked.
  const plat::MenuTemplate* bar = plat::find_menu(107);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->size(), 4u);
  const char* titles[] = {"文件", "通讯", "窗口", "帮助"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ((*bar)[i].text, titles[i]);
  const auto& file = (*bar)[0].submenu;
  ASSERT_EQ(file.size(), 5u);
  EXPECT_EQ(file[0].text, "系统复位");
  EXPECT_EQ(file[0].id, 40015);
  EXPECT_EQ(file[1].text, "新建数据文件");
  EXPECT_EQ(file[1].id, 40009);
  EXPECT_EQ(file[2].text, "打开数据文件");
  EXPECT_EQ(file[2].id, 40006);
  EXPECT_TRUE(file[3].is_separator());
  EXPECT_EQ(file[4].text, "退出");
  EXPECT_EQ(file[4].id, 40005);
  EXPECT_EQ((*bar)[1].submenu.at(0).text, "设置通讯串口");
  EXPECT_EQ((*bar)[1].submenu.at(0).id, 40004);
  EXPECT_EQ((*bar)[2].submenu.at(0).text, "缩放");
  EXPECT_EQ((*bar)[2].submenu.at(0).id, 40003);
  EXPECT_EQ((*bar)[3].submenu.at(0).text, "关于(Tarvo DEMO)软件...");
  EXPECT_EQ((*bar)[3].submenu.at(0).id, 40002);
}

TEST(PcResources, AcceleratorAndAboutDialog) {
  // Table 103 maps Control with virtual key 0x41 (A) to command 40002, the id of the About items
  // in both menus.
  const plat::AcceleratorTable* table = plat::find_accelerators(103);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->size(), 1u);
  EXPECT_EQ(table->front().virtual_key, 0x41u);
  EXPECT_EQ(table->front().modifiers, plat::MOD_CONTROL);
  EXPECT_EQ(table->front().command_id, 40002);

  // Dialog 112 is the About box; its geometry is checked in the template's own units, as stored.
  const plat::DialogTemplate* about = plat::find_dialog(112);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->caption, "关于Tarvo_DEMO_PC软件");
  EXPECT_EQ(about->x, 74);
  EXPECT_EQ(about->y, 50);
  EXPECT_EQ(about->width, 158);
  EXPECT_EQ(about->height, 71);
  EXPECT_EQ(about->font_family, "宋体");
  EXPECT_EQ(about->font_points, 9);
  ASSERT_EQ(about->controls.size(), 4u);
  const plat::ControlTemplate& ok = about->controls[0];
  EXPECT_EQ(ok.id, 1004);
  EXPECT_EQ(ok.text, "确  定");
  EXPECT_EQ(ok.x, 56);
  EXPECT_EQ(ok.y, 49);
  EXPECT_EQ(ok.width, 38);
  EXPECT_EQ(ok.height, 15);
  // Control 1 is an icon control showing icon 104, the same id as desc.icon_id.
  EXPECT_EQ(about->controls[1].kind, plat::ControlKind::Icon);
  EXPECT_EQ(about->controls[1].icon_id, 104);
  EXPECT_EQ(about->controls[1].x, 7);
  EXPECT_EQ(about->controls[1].y, 15);
  EXPECT_EQ(about->controls[2].text, "Tarvo_DEMO_PC软件 V1.0");
  EXPECT_EQ(about->controls[2].x, 35);
  EXPECT_EQ(about->controls[2].y, 14);
  EXPECT_EQ(about->controls[2].width, 85);
  // Only the last control's position and size are checked, not its text.
  EXPECT_EQ(about->controls[3].x, 35);
  EXPECT_EQ(about->controls[3].y, 28);
  EXPECT_EQ(about->controls[3].width, 113);
  EXPECT_EQ(about->controls[3].height, 8);
}

}  // namespace
