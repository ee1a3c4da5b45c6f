// The keyboard's 107 face keys. Every key but the big Enter key and the three
// right-hand twins sits at its released image's position plus (3, 298) on the
// face, and its pressed image lies 145 pixels below the released one.
#include "devices/keyboard/pc.h"

const PcKeyGroup PcKeyGroups[] = {
    // code, count, face x, y, released x, y, pressed x, y, width, height, columns
    {0, 1, 258, 363, 10, 134, 49, 134, 39, 31, 0},      // big Enter (an L)
    {1, 1, 15, 322, 12, 24, 12, 169, 16, 14, 0},        // Esc
    {2, 4, 50, 322, 47, 24, 47, 169, 16, 14, 0},        // F1..F4
    {6, 4, 137, 322, 134, 24, 134, 169, 16, 14, 0},     // F5..F8
    {10, 4, 224, 322, 221, 24, 221, 169, 16, 14, 0},    // F9..F12
    {14, 3, 306, 322, 303, 24, 303, 169, 16, 14, 0},    // the three keys right of F12
    {17, 15, 15, 346, 12, 48, 12, 193, 16, 14, 0},      // the number row
    {32, 1, 15, 363, 12, 65, 12, 210, 25, 14, 0},       // Tab
    {33, 12, 43, 363, 40, 65, 40, 210, 16, 14, 0},      // the 12 keys right of Tab
    {45, 1, 15, 380, 12, 82, 12, 227, 31, 14, 0},       // Caps
    {46, 11, 49, 380, 46, 82, 46, 227, 16, 14, 0},      // the 11 keys right of Caps
    {57, 1, 15, 397, 12, 99, 12, 244, 39, 14, 0},       // left Shift
    {58, 10, 57, 397, 54, 99, 54, 244, 16, 14, 0},      // the 10 keys right of Shift
    {68, 1, 247, 397, 244, 99, 244, 244, 50, 14, 0},    // right Shift
    {69, 1, 15, 414, 12, 116, 12, 261, 25, 14, 0},      // left Ctrl
    {70, 1, 272, 414, 12, 116, 12, 261, 25, 14, 0},     // right Ctrl (images of 69)
    {71, 1, 43, 414, 40, 116, 40, 261, 25, 14, 0},      // key right of left Ctrl
    {72, 1, 216, 414, 40, 116, 40, 261, 25, 14, 0},     // its right-hand twin (images of 71)
    {73, 1, 71, 414, 68, 116, 68, 261, 25, 14, 0},      // left Alt
    {74, 1, 188, 414, 68, 116, 68, 261, 25, 14, 0},     // right Alt (images of 73)
    {75, 1, 99, 414, 96, 116, 96, 261, 86, 14, 0},      // Space
    {76, 1, 244, 414, 241, 116, 241, 261, 25, 14, 0},   // key left of right Ctrl
    {77, 9, 306, 346, 303, 48, 303, 193, 16, 14, 3},    // editing block, 3 rows of 3
    {86, 12, 369, 346, 366, 48, 366, 193, 16, 14, 3},   // numeric keypad, 4 rows of 3
    {98, 1, 325, 397, 322, 99, 322, 244, 16, 14, 0},    // arrow up
    {99, 3, 306, 414, 303, 116, 303, 261, 16, 14, 0},   // arrows left, down, right
    {102, 1, 426, 346, 423, 48, 423, 193, 16, 14, 0},   // keypad minus
    {103, 1, 426, 363, 423, 65, 423, 210, 16, 31, 0},   // keypad plus
    {104, 1, 426, 397, 423, 99, 423, 244, 16, 31, 0},   // keypad Enter
    {105, 1, 407, 414, 404, 116, 404, 261, 16, 14, 0},  // keypad point
    {106, 1, 369, 414, 366, 116, 366, 261, 35, 14, 0},  // keypad zero
};

const int PC_KEY_GROUP_COUNT = int(sizeof PcKeyGroups / sizeof PcKeyGroups[0]);

void Pc_DeclareKeys() {
  for (int g = 0; g < PC_KEY_GROUP_COUNT; ++g) {
    const PcKeyGroup& group = PcKeyGroups[g];
    for (int i = 0; i < group.count; ++i) {
      const int column = group.columns > 0 ? i % group.columns : i;
      const int row = group.columns > 0 ? i / group.columns : 0;
      const int dx = 19 * column, dy = 17 * row;
      Tarvo_AddKey(group.face_x + dx, group.face_y + dy, group.up_x + dx, group.up_y + dy,
                   group.down_x + dx, group.down_y + dy, group.width, group.height,
                   group.first_code + i);
    }
  }
}
