// Menus, accelerators and the About box of the keyboard handheld, registered
// by number.
#include "devices/keyboard/pc.h"
#include "platform/gui/resources.h"

namespace {

using plat::ControlKind;
using plat::MenuItem;

// Builds and registers, by number, the popup menu, the menu bar, the Ctrl+A accelerator and the
// About dialog template. Pc_OnMenuCommand later finds the template with find_dialog. Of the menu
// commands, only About, Reset, Minimise and Exit have handling in Pc_OnMenuCommand.
void Pc_RegisterResources() {
  // The simulator's popup menu (right click on the face).
  plat::register_menu(IDR_PC_POPUP,
                      {MenuItem::popup("PopMenu", {
                                                      MenuItem::command("&About...", ID_PC_ABOUT),
                                                      MenuItem::command("系统复位(&R)", ID_PC_RESET),
                                                      MenuItem::command("窗口最小化(&M)", ID_PC_MINIMIZE),
                                                      MenuItem::separator(),
                                                      MenuItem::command("&Exit", ID_PC_EXIT),
                                                  })});

  // Declared, but never shown: the window has no caption.
  plat::register_menu(IDR_PC_MENU_BAR,
                      {
                          MenuItem::popup("文件", {
                                                      MenuItem::command("系统复位", ID_PC_RESET),
                                                      MenuItem::command("新建数据文件", ID_PC_NEW_DATA),
                                                      MenuItem::command("打开数据文件", ID_PC_OPEN_DATA),
                                                      MenuItem::separator(),
                                                      MenuItem::command("退出", ID_PC_EXIT),
                                                  }),
                          MenuItem::popup("通讯", {MenuItem::command("设置通讯串口", ID_PC_SERIAL_PORT)}),
                          MenuItem::popup("窗口", {MenuItem::command("缩放", ID_PC_ZOOM)}),
                          MenuItem::popup("帮助", {MenuItem::command("关于(Tarvo DEMO)软件...", ID_PC_ABOUT)}),
                      });

  // Ctrl+A opens the About box.
  plat::register_accelerators(IDR_PC_ACCELERATORS, {{0x41, plat::MOD_CONTROL, ID_PC_ABOUT}});

  // Position and size are given in the units plat::DialogTemplate uses; the font below is named
  // per dialog.
  plat::DialogTemplate about;
  about.caption = "关于Tarvo_DEMO_PC软件";
  about.x = 74;
  about.y = 50;
  about.width = 158;
  about.height = 71;
  about.font_family = "宋体";
  about.font_points = 9;
  // The fields are kind, control id, text, x, y, width, height and an extra resource number. The
  // icon uses that number for IDI_PC and has zero size. An id of -1 marks controls nothing
  // addresses. The button's id must stay equal to the value Pc_AboutDialog compares wparam
  // against.
  about.controls = {
      {ControlKind::DefaultPushButton, IDC_PC_ABOUT_OK, "确  定", 56, 49, 38, 15, 0},
      {ControlKind::Icon, -1, "", 7, 15, 0, 0, IDI_PC},
      {ControlKind::StaticText, -1, "Tarvo_DEMO_PC软件 V1.0", 35, 14, 85, 8, 0},
      {ControlKind::StaticText, -1, "107键键盘与256色屏幕的演示程序", 35, 28, 113, 8, 0},
  };
  // The number must match the IDD_PC_ABOUT lookup in Pc_OnMenuCommand, or About silently does
  // nothing.
  plat::register_dialog(IDD_PC_ABOUT, about);
}

// Hands Pc_RegisterResources to plat::ResourceRegistration, the same mechanism the clamshell demo
// uses for its menu. Nothing in this code calls the function directly.
plat::ResourceRegistration g_pc_resources(Pc_RegisterResources);

}  // namespace
