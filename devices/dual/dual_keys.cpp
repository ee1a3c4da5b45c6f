/*
 * Works out each key's face position and bitmap positions arithmetically from its code.
 */
#include "devices/dual/dual_keys.h"

DualKey Dual_KeyOf(int code) {
  const int16_t c = int16_t(code);
  if (code < 6) {
    const int16_t i = c;
    // For example, code 2 gives face (166, 304), released image (86, 0) and pressed image (86,
    // 18).
    return {int16_t(52 + 57 * i), 304, int16_t(43 * i), 0, int16_t(43 * i), 18, 42, 17, c};
  }
  if (code == 6) return {108, 339, 1, 37, 1, 60, 22, 22, c};
  if (code <= 10) {
    const int16_t i = int16_t(code - 7);
    // For example, code 8 has i = 1, giving face x 208 and image x 45.
    return {int16_t(165 + 43 * i), 339, int16_t(23 + 22 * i), 37, int16_t(23 + 22 * i), 60, 22, 22, c};
  }
  if (code == 11) return {351, 336, 111, 37, 111, 60, 22, 22, c};
  // For example, code 25 gives r = 1 and col = 3: face (140, 407), released (121, 120), pressed
  // (120, 119).
  const int16_t r = int16_t((code - 12) / 10), col = int16_t((code - 12) % 10);
  return {int16_t(23 + 39 * col), int16_t(373 + 34 * r), int16_t(4 + 39 * col), int16_t(86 + 34 * r),
          int16_t(3 + 39 * col),  int16_t(85 + 34 * r),  33, 25, c};
}
