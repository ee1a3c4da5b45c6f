/*
 * Describes the clamshell device to the simulator and registers its popup menu 104. Dual_Init
 * installs the bitmaps, the menu hook and the device main, then the window and both LCDs, loads
 * the ROM, declares the keys, and sets the icon and popup menu. Menu commands come back through
 * Dual_OnMenuCommand.
 */
#include "devices/common/rom_font.h"
#include "devices/dual/dual.h"
#include "devices/dual/dual_keys.h"
#include "devices/dual/mono.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"

namespace {

plat::ResourceRegistration DualPopupMenu([] {
  plat::register_menu(104, {plat::MenuItem::popup("PopMenu", {
                                plat::MenuItem::command("&About", 40002),
                                plat::MenuItem::command("&Help", 40003),
                                plat::MenuItem::command("窗口最小化(&M)", 40004),
                                plat::MenuItem::separator(),
                                plat::MenuItem::command("系统复位(&R)", 40005),
                                plat::MenuItem::separator(),
                                plat::MenuItem::command("&Exit", 40001),
                            })});
});

}  // namespace

plat::LResult Dual_OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam,
                                 plat::LParam) {
  // Every message returns 0, whether or not it is handled.
  if (message != plat::WM_COMMAND) return 0;
  // The low word carries the command number. About (40002) and Help (40003) fall through to the
  // default case and do nothing.
  switch (plat::low_word(wparam)) {
    case 40001: Tarvo_Exit(); break;
    case 40004: plat::show_window(window, plat::SW_SHOWMINIMIZED); break;
    case 40005: Tarvo_Reset(); break;
    default: break;
  }
  return 0;
}

void Dual_Init() {
  Tarvo_SetFaceBitmap("IDB_FACE");
  Tarvo_SetButtonBitmap("IDB_BUTTON");
  Tarvo_SetMessageHook(Dual_OnMenuCommand);
  Tarvo_SetMain(Dual_Main);
  Tarvo_SetWindow(425, 531, 0, "Tarvo");
  // Both LCDs are bound to the buffers defined in mono.cpp, with sizes taken from the same
  // constants that size those buffers.
  Tarvo_SetLcd(28, 31, MAIN_LCD_WIDTH, MAIN_LCD_HEIGHT, 0, 0, 1, MainLcdBuffer);
  Tarvo_SetLcd2(67, 35, MONO_WIDTH, MONO_HEIGHT, 1, 0, 1, SubLcdBuffer);
  // 0x100000 equals ROM_SIZE. Once RomBase is set here, Font_AsciiGlyph and Font_HanziGlyph stop
  // returning null.
  RomBase = Tarvo_LoadRom(0x100000, "Rom");
  Dual_DeclareKeys();
  Tarvo_SetIcon(105);
  Tarvo_SetPopupMenu(104);
}
