/*
 * Passes each code from 0 to 51 through Dual_KeyOf and hands the result to Tarvo_AddKey, so the
 * keys are declared in code order.
 */
#include "devices/dual/dual_keys.h"
#include "tarvo/include/tarvo.h"

void Dual_DeclareKeys() {
  for (int code = 0; code < DUAL_KEY_COUNT; ++code) {
    const DualKey k = Dual_KeyOf(code);
    Tarvo_AddKey(k.x, k.y, k.up_x, k.up_y, k.down_x, k.down_y, k.width, k.height, k.code);
  }
}
