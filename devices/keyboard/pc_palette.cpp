// The 256 colours of the handheld's screen.
#include "devices/keyboard/pc.h"

namespace {

struct Palette {
  uint8_t rgb[256][3];
};

constexpr void Put(Palette& p, int index, int red, int green, int blue) {
  p.rgb[index][0] = uint8_t(red);
  p.rgb[index][1] = uint8_t(green);
  p.rgb[index][2] = uint8_t(blue);
}

constexpr Palette MakePalette() {
  Palette p{};
  // 0..9: the sixteen-colour system's first colours.
  const int first[10][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},   {128, 128, 0},
                            {0, 0, 128},     {128, 0, 128},   {0, 128, 128}, {192, 192, 192},
                            {192, 220, 192}, {166, 202, 240}};
  for (int i = 0; i < 10; ++i) Put(p, i, first[i][0], first[i][1], first[i][2]);
  // 10..223: the colour cube of steps of 51 without black and white, by red,
  // then green, then blue.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) {
        const int index = 9 + 36 * r + 6 * g + b;
        if (index >= 10 && index <= 223) Put(p, index, 51 * r, 51 * g, 51 * b);
      }
  // 224..238: greys 16 to 240.
  for (int i = 224; i <= 238; ++i) Put(p, i, 16 * (i - 223), 16 * (i - 223), 16 * (i - 223));
  // 239..245: near-whites.
  const int pale[7][3] = {{250, 250, 250}, {251, 251, 251}, {252, 252, 252}, {254, 254, 254},
                          {254, 252, 252}, {252, 254, 252}, {252, 252, 254}};
  for (int i = 0; i < 7; ++i) Put(p, 239 + i, pale[i][0], pale[i][1], pale[i][2]);
  // 246..254: more greys.
  const int greys[9] = {16, 24, 49, 66, 74, 82, 132, 140, 148};
  for (int i = 0; i < 9; ++i) Put(p, 246 + i, greys[i], greys[i], greys[i]);
  Put(p, 255, 255, 255, 255);
  return p;
}

constexpr Palette PC_PALETTE = MakePalette();

}  // namespace

const uint8_t (&PcPalette)[256][3] = PC_PALETTE.rgb;
