// The device description of the keyboard handheld.
#include "devices/keyboard/pc.h"

void Tarvo_Init() {
  Tarvo_SetFaceBitmap("IDB_FACE");
  Tarvo_SetButtonBitmap("IDB_BUTTON");
  Tarvo_SetClickSound(IDW_PC_CLICK);
  Tarvo_EnableClickSound(1);
  Tarvo_SetMessageHook(Pc_OnMenuCommand);
  Tarvo_SetMain(Pc_Main);
  // A skinned window of the face's size.
  Tarvo_SetWindow(460, 448, 0, "Tarvo-PC");
  // The touch panel covers the screen exactly.
  Tarvo_SetPenArea(70, 24, PC_SCREEN_WIDTH, PC_SCREEN_HEIGHT, 0);
  Tarvo_SetLcd(70, 24, PC_SCREEN_WIDTH, PC_SCREEN_HEIGHT, 0, 0, 8, ScreenBuffer);
  Pc_DeclareKeys();
  Tarvo_SetIcon(IDI_PC);
  Tarvo_SetMenuBar(IDR_PC_MENU_BAR);
  Tarvo_SetAccelerators(IDR_PC_ACCELERATORS);
  Tarvo_SetPopupMenu(IDR_PC_POPUP);
}
