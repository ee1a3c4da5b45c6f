// The 52 face keys of the clamshell demo: where each sits on the face and
// where its released and pressed images are in the button bitmap.
#pragma once
#include <cstdint>

constexpr int DUAL_KEY_COUNT = 52;

struct DualKey {
  int16_t x, y;            // top-left corner on the face
  int16_t up_x, up_y;      // released image in the button bitmap
  int16_t down_x, down_y;  // pressed image in the button bitmap
  int16_t width, height;
  int16_t code;
};

// The key of a code 0..51:
//   0..5    the application buttons, left to right       42 x 17
//   6       the round button left of F1                  22 x 22
//   7..10   F1 .. F4                                      22 x 22
//   11      ON/OFF                                        22 x 22
//   12..51  the keyboard, four rows of ten (12 + 10 row + column), 33 x 25;
//           its pressed image is the released one taken one pixel up and left
DualKey Dual_KeyOf(int code);

// Declares the 52 keys to the simulator in code order.
void Dual_DeclareKeys();
