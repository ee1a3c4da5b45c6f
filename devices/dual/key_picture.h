// The picture behind a key report on the small display: 112 x 48, 1 bit,
// with its 6-byte header (scan mode 0, 1 bit, width 112, height 48).
// Drawn by tools/make_assets.py into key_picture.cpp.
#pragma once
#include <cstdint>

constexpr int KEY_PICTURE_BYTES = 6 + 14 * 48;
extern const uint8_t KeyPicture[KEY_PICTURE_BYTES];
