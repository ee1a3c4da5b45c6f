// The clamshell demo Tarvo_DUAL: a 272 x 112 display in the lid with a
// 112 x 48 display shown at twice its size over it, and 52 face keys.
#pragma once
#include "tarvo/include/tarvo.h"

// The device description (the program's Tarvo_Init).
void Dual_Init();

// Popup menu commands: 40001 exit, 40004 minimise, 40005 reset.
plat::LResult Dual_OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam,
                                 plat::LParam lparam);

// The device main: greeting, then the clock line, key reports and typed
// characters on the small display, for ever.
void Dual_Main();

// Timer 0 (once a second): the clock one second on, then an EV_TICK.
void Dual_OnTimer0();

// Face keys and PC characters: EV_KEY and EV_CHAR into the ring.
void Dual_OnKey();
