// Tarvo_Init: the organizer as the simulator builds it.
//
// Face 239 x 323 with the 160 x 160 LCD at (40, 62); the pen area covers the
// LCD and the silk-screen rows above and below it. No face keys: the button
// bitmap is a 1 x 1 placeholder.
#include "devices/common/rom_font.h"
#include "devices/organizer/device_services.h"
#include "devices/organizer/lcd.h"
#include "devices/organizer/organizer_program.h"

// The plain logic waits and blinks its caret through these.
static void PointServicesAtSimulator() {
  g_services.waitEvent = Tarvo_WaitEvent;
  g_services.startTimer1 = Tarvo_StartTimer1;
  g_services.setTimer1Handler = Tarvo_SetTimer1Handler;
  g_services.stopTimer1 = Tarvo_StopTimer1;
}

void Tarvo_Init() {
  PointServicesAtSimulator();
  Tarvo_SetFaceBitmap("IDB_FACE");
  Tarvo_SetButtonBitmap("IDB_BUTTON");
  Tarvo_SetClickSound(ORGANIZER_CLICK_SOUND);
  Tarvo_EnableClickSound(1);
  Tarvo_SetMessageHook(OnMenuCommand);
  Tarvo_SetMain(App_Main);
  Tarvo_SetWindow(239, 322, 0, "Tarvo");
  Tarvo_SetLcd(40, 62, LCD_WIDTH, LCD_HEIGHT, 0, 0, 4, LcdBuffer);
  Tarvo_SetPenArea(38, 44, 164, 196, 0);
  RomBase = Tarvo_LoadRom(ROM_SIZE, "Rom");
  Tarvo_SetIcon(ORGANIZER_ICON);
  Tarvo_SetPopupMenu(ORGANIZER_POPUP_MENU);
}
