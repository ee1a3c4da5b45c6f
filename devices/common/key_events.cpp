/*
 * Turns the simulator's two input latches into queued events, face key first, so one call can
 * deliver a key event followed by a character event.
 */
#include "devices/common/app_event.h"

void Key_CollectEvents(KeyLatchReader readKey, KeyLatchReader readChar, AppEventSink push) {
  int16_t key = readKey();
  if (key != KEY_NONE) {
    AppEvent event = {EV_KEY, key, 0, 0};
    push(&event);
  }
  int16_t character = readChar();
  if (character != KEY_NONE) {
    AppEvent event = {EV_CHAR, character, 0, 0};
    push(&event);
  }
}
