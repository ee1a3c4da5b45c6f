// The client area of the main window, drawn by the tool itself: a 582 x 350
// back buffer with the tool bar, the slider and two 250 x 250 wells, the input
// picture on the left and the device image drawn back from its bytes on the right.
#pragma once
#include <memory>

#include "platform/gui/geometry.h"
#include "platform/gui/surface.h"

namespace dravik {

inline constexpr int kClientWidth = 582;
inline constexpr int kClientHeight = 350;
inline constexpr int kWellSize = 250;
inline constexpr int kInputWellLeft = 13;
inline constexpr int kOutputWellLeft = 319;
inline constexpr int kWellTop = 85;
inline constexpr int kOutputSurfaceSide = 800;

// Colours of the background.
inline constexpr uint32_t kColorWindow = plat::rgb(200, 200, 168);      // D
inline constexpr uint32_t kColorInputWell = plat::rgb(160, 232, 200);   // A
inline constexpr uint32_t kColorOutputWell = plat::rgb(230, 220, 210);  // K
inline constexpr uint32_t kColorSliderPanel = plat::rgb(88, 200, 184);  // B
inline constexpr uint32_t kColorToolPanel = plat::rgb(192, 192, 0);     // C
inline constexpr uint32_t kColorShadow = plat::rgb(128, 128, 128);      // E
inline constexpr uint32_t kColorLight = plat::rgb(255, 255, 255);       // F
inline constexpr uint32_t kColorBlack = plat::rgb(0, 0, 0);             // G
inline constexpr uint32_t kColorGroove = plat::rgb(216, 216, 216);      // H
inline constexpr uint32_t kColorGrooveLight = plat::rgb(232, 232, 232); // I
inline constexpr uint32_t kColorMinorTick = plat::rgb(255, 0, 0);       // J
inline constexpr uint32_t kColorInputLabel = plat::rgb(128, 0, 0);
inline constexpr uint32_t kColorOutputLabel = plat::rgb(0, 0, 252);

struct PreviewDisplay {
  std::unique_ptr<plat::Surface> back_buffer;   // the whole client area
  std::unique_ptr<plat::Surface> output;        // the device image drawn back, from (0, 0)
  std::unique_ptr<plat::Surface> input;         // the input picture, while one is open
  std::unique_ptr<plat::Surface> button_sheet;  // IDB_BUTTON, loaded with the first tool button
  plat::Point client_origin;                    // on screen, as of the last present
  bool present_needed = false;                  // a button or thumb was drawn since
};
extern PreviewDisplay g_display;

// Makes the surfaces and draws the background; false when it cannot.
bool init_display();
// Releases every surface of the display.
void release_display();
bool display_ready();

// The fixed background of the client area, labels included.
void draw_background(plat::Surface& surface);
// Refills both wells with their own colours.
void clear_wells();

// Where a w x h picture lands in a well whose left edge is well_left: centred at
// its own size below 250, stretched or shrunk to 250 otherwise, in each direction.
plat::Rect placement_rect(int well_left, int width, int height);

// Makes the input surface from the input picture (none without one).
void load_input_surface();
// Blits the input picture into its well and marks the output for refresh.
void show_input_picture();
// Marks the output so that the next refresh_output draws it.
void mark_output_refresh();
// When marked: decodes the device image, places it in the output well and presents.
void refresh_output();
// Shows the back buffer in the window and remembers the client origin.
void present();

}  // namespace dravik
