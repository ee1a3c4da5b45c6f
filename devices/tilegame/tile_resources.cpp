// Menu bar 110 and About dialog 111 of Tarvo_MJ.
#include "devices/tilegame/tile_game.h"
#include "platform/gui/resources.h"

// Builds the menu bar. The first popup sends CMD_NEW_GAME and CMD_QUIT, and the second sends
// CMD_ABOUT, all of which on_command in the message hook handles.
static plat::MenuTemplate tile_menu() {
  using plat::MenuItem;
  return {
      MenuItem::popup("游戏(&G)", {MenuItem::command("开始新游戏(&N)", CMD_NEW_GAME),
                                  MenuItem::separator(),
                                  MenuItem::command("退出(&E)", CMD_QUIT)}),
      MenuItem::popup("帮助(&H)", {MenuItem::command("关于(&About)...", CMD_ABOUT)}),
  };
}

// Builds the About box that on_command looks up by TILE_ABOUT_DIALOG and runs with
// tile_about_proc.
static plat::DialogTemplate tile_about_dialog() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.caption = "Tarvo_MJ";
  t.x = 42;
  t.y = 36;
  t.width = 214;
  t.height = 119;
  t.font_family = "宋体";
  t.font_points = 9;
  // Each control lists its kind, id, text, position and size. The last field is TILE_ICON only for
  // the Icon control.
  t.controls = {
      {ControlKind::DefaultPushButton, ID_ABOUT_OK, "确  定", 89, 99, 38, 15, 0},
      {ControlKind::Icon, -1, "", 8, 9, 20, 20, TILE_ICON},
      {ControlKind::StaticText, -1, "Tarvo_MJ软件 V1.2", 36, 7, 65, 8, 0},
      {ControlKind::StaticText, -1, "本软件用来演示如何使用Tarvo制作窗口游戏。", 36, 21, 169, 8, 0},
      {ControlKind::StaticText, -1,
       "游戏规则：鼠标左键拖动麻将使之变红，右键点击变红麻将使之消失，所有麻将消失后就过关。",
       36, 35, 169, 15, 0},
      // Shows the help page's name; a click opens the page beside the program.
      {ControlKind::FlatButton, ID_ABOUT_LINK, "DRAVIK.html", 36, 58, 153, 14, 0},
  };
  return t;
}

void register_tile_resources() {
  // Later calls return at once, so the menu and the dialog are each registered only once.
  static bool registered = false;
  if (registered) return;
  registered = true;
  plat::register_menu(TILE_MENU, tile_menu());
  plat::register_dialog(TILE_ABOUT_DIALOG, tile_about_dialog());
}
