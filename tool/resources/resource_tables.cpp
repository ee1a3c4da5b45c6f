/*
 * Builds the window's menu bar, its two Ctrl accelerators and the settings and about dialog
 * templates as plain data, and hands each to the plat registry under the number the shell uses.
 * register_tool_resources is the only entry point, and it registers everything at most once.
 */
#include "tool/resources/resource_tables.h"

#include "platform/gui/resources.h"
#include "tool/shell/shell_ids.h"

namespace dravik {
namespace {

using plat::ControlKind;
using plat::MenuItem;

// The text after '\t' in a command only shows the shortcut; the keys themselves come from
// accelerators(), so the two must be kept in step.
plat::MenuTemplate main_menu() {
  return {
      MenuItem::popup("文件(&F)",
                      {MenuItem::command("打开(*.BMP;*.JPG;*.BPP;*.C)文件(&Open)\tCtrl+O", kCmdOpen),
                       MenuItem::separator(),
                       MenuItem::command("保存为二进制图象数据文件(*.BPP)", kCmdSaveBpp),
                       MenuItem::command("保存为C语言格式图象数据文件(*.C)", kCmdSaveC),
                       MenuItem::separator(), MenuItem::command("退出(&X)", kCmdQuit)}),
      MenuItem::popup("设置(&S)", {MenuItem::command("设置要转换成的图象数据属性\tCtrl+S", kCmdSettings)}),
      MenuItem::popup("工具(&T)",
                      {MenuItem::command("二进制数据文件转化为C语言数组描述(*.C)文件", kCmdBinaryToC),
                       MenuItem::separator(),
                       MenuItem::command("生成ROM数据合成描述文件(*.FAF)范例", kCmdSampleFaf),
                       MenuItem::command("为指定目录下的数据文件生成(*.FAF)文件", kCmdFolderFaf),
                       MenuItem::command("打开(*.FAF)文件", kCmdOpenFaf),
                       MenuItem::command("运行(*.FAF)获得ROM数据文件", kCmdBuildRom)}),
      MenuItem::popup("帮助(&H)", {MenuItem::command("帮助主题(&H)", kCmdHelp),
                                   MenuItem::command("关于DRAVIK图象转换软件(&A)...", kCmdAbout)}),
  };
}

plat::AcceleratorTable accelerators() {
  // Each entry is a key, its modifier and the command it sends: Ctrl+O opens a file and Ctrl+S
  // opens the settings, as the menu texts show.
  return {{'O', plat::MOD_CONTROL, kCmdOpen}, {'S', plat::MOD_CONTROL, kCmdSettings}};
}

plat::DialogTemplate settings_template() {
  plat::DialogTemplate t;
  t.caption = "图象转换设置";
  t.x = 0;
  t.y = 0;
  t.width = 182;
  t.height = 140;
  t.font_family = "宋体";
  t.font_points = 9;
  // Each control is kind, id, text, x, y, width, height and a resource number. Id -1 marks labels
  // and frames that are never addressed. The drop-down heights include their open list.
  t.controls = {
      {ControlKind::DefaultPushButton, kIdConfirm, "确  认", 72, 119, 40, 15, 0},
      {ControlKind::GroupBox, -1, "请选择:", 8, 5, 166, 110, 0},
      {ControlKind::DropDownList, kIdScanList, "", 65, 28, 89, 79, 0},
      {ControlKind::DropDownList, kIdDepthList, "", 65, 52, 89, 79, 0},
      {ControlKind::StaticText, -1, "扫描模式:", 23, 31, 37, 8, 0},
      {ControlKind::StaticText, -1, "输出灰度:", 23, 55, 37, 8, 0},
      {ControlKind::CheckBox, kIdHeaderBox, "输出数据中有图象数据的描述结构头", 23, 77, 144, 10, 0},
      {ControlKind::CheckBox, kIdReverseBox, "输出数据字节高低位反序", 23, 95, 104, 10, 0},
  };
  return t;
}

plat::DialogTemplate about_template() {
  plat::DialogTemplate t;
  t.caption = "关于DRAVIK图象转换软件";
  t.x = 88;
  t.y = 55;
  t.width = 187;
  t.height = 91;
  t.font_family = "宋体";
  t.font_points = 9;
  t.controls = {
      {ControlKind::DefaultPushButton, kIdAboutOk, "确  定", 75, 69, 38, 15, 0},
      {ControlKind::Icon, -1, "", 7, 15, 20, 20, kToolIcon},
      {ControlKind::StaticText, -1, "DRAVIK图象转换软件 V2.04", 35, 14, 109, 8, 0},
      {ControlKind::StaticText, kIdHomePageLabel, "HomePage:", 35, 40, 37, 8, 0},
      {ControlKind::OwnerDrawnButton, kIdLink, "", 73, 39, 104, 14, 0},
  };
  return t;
}

}  // namespace

void register_tool_resources() {
  // A function-local flag makes every later call return at once, so no number is registered twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  plat::register_menu(kMainMenu, main_menu());
  plat::register_accelerators(kAcceleratorTable, accelerators());
  plat::register_dialog(kSettingsDialog, settings_template());
  plat::register_dialog(kAboutDialog, about_template());
}

}  // namespace dravik
