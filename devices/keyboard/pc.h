// The keyboard handheld Tarvo_DEMO_PC: a 320 x 240 screen of 256 palette
// colours drawn as a monitor, and a PC keyboard of 107 face keys. The device
// main loads the palette and then paints the whole screen one colour after
// another, one colour per event, 1001 times; after that it spins for good,
// so that only a system reset or closing the window ends it.
#pragma once
#include <cstdint>

#include "tarvo/include/tarvo.h"

// ---- Screen and palette (pc_screen.cpp, pc_palette.cpp) ----

inline constexpr int PC_SCREEN_WIDTH = 320;
inline constexpr int PC_SCREEN_HEIGHT = 240;
inline constexpr int PC_SCREEN_BYTES = PC_SCREEN_WIDTH * PC_SCREEN_HEIGHT;  // 76800
// Colour changes of the device main before it stops waiting for events.
inline constexpr int PC_COLOUR_CHANGES = 1001;

// The LCD's frame buffer: 8 bits per pixel, one byte per pixel, rows top to
// bottom.
extern uint8_t ScreenBuffer[PC_SCREEN_BYTES];
// The LCD's 256 colours (red, green, blue) in index order; 768 bytes worked
// out at compile time (pc_palette.cpp).
extern const uint8_t (&PcPalette)[256][3];

// Fills the whole screen with one palette index.
void Pc_FillScreen(uint8_t value);
void Pc_Main();

// ---- Keys (pc_keys.cpp) ----

inline constexpr int PC_KEY_COUNT = 107;

// One group of keys of the same size whose faces and images step 19 pixels to
// the right per key; a block of `columns` > 0 keys a row steps 17 pixels down
// per row as well.
struct PcKeyGroup {
  int first_code, count;
  int face_x, face_y;
  int up_x, up_y;
  int down_x, down_y;
  int width, height;
  int columns;
};

extern const PcKeyGroup PcKeyGroups[];
extern const int PC_KEY_GROUP_COUNT;

// Declares the 107 keys with Tarvo_AddKey, in code order.
void Pc_DeclareKeys();

// ---- Commands and the About box (pc_commands.cpp, pc_resources.cpp) ----

inline constexpr int IDI_PC = 104;
inline constexpr int IDR_PC_MENU_BAR = 107;
inline constexpr int IDD_PC_ABOUT = 112;
inline constexpr int IDR_PC_POPUP = 139;
inline constexpr int IDR_PC_ACCELERATORS = 103;
inline constexpr int IDW_PC_CLICK = 130;
inline constexpr int IDC_PC_ABOUT_OK = 1004;

inline constexpr int ID_PC_ABOUT = 40002;
inline constexpr int ID_PC_ZOOM = 40003;
inline constexpr int ID_PC_SERIAL_PORT = 40004;
inline constexpr int ID_PC_EXIT = 40005;
inline constexpr int ID_PC_OPEN_DATA = 40006;
inline constexpr int ID_PC_NEW_DATA = 40009;
inline constexpr int ID_PC_MINIMIZE = 40013;
inline constexpr int ID_PC_RESET = 40015;

plat::LResult Pc_OnMenuCommand(TarvoWindow window, unsigned message, plat::WParam wparam,
                               plat::LParam lparam);
bool Pc_AboutDialog(plat::Window* dialog, unsigned message, plat::WParam wparam,
                    plat::LParam lparam);
