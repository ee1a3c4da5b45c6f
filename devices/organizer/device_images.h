// The organizer's constant gray images (drawn by tools/make_images.py).
#pragma once
#include <cstdint>

#include "devices/organizer/gray_image.h"

constexpr int16_t DESKTOP_CELLS = 9;

// Desktop icons in cell order: handheld 24 x 32, keyboard 30 x 22, writing
// window 32 x 30, keys 31 x 23, loudspeaker 32 x 30, clock and house 31 x 32,
// text window 28 x 28, pocket calculator 18 x 32, folder and card 32 x 31.
extern const GrayImage* const DesktopIcons[DESKTOP_CELLS];

// The calculator's image keys: square root 16 x 11 and 1/x 14 x 11.
extern const GrayImage* const CalcSquareRootImage;
extern const GrayImage* const CalcReciprocalImage;
