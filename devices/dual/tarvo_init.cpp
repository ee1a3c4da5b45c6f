// The program's device description.
#include "devices/dual/dual.h"

void Tarvo_Init() { Dual_Init(); }
