// Golden pictures: comparing a captured picture with a reference, pixel by
// pixel, on plain pixel buffers (no window, no files: see golden_png.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gui/geometry.h"

// A picture as 0x00RRGGBB pixels, top row first.
struct TarvoPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  bool operator==(const TarvoPicture&) const = default;
};

struct TarvoComparison {
  bool same_size = false;
  long differing = 0;  // pixels outside the masks with a channel beyond the tolerance
  TarvoPicture diff;   // empty when the sizes differ
  bool matches() const { return same_size && differing == 0; }
};

// Colours of the difference picture: a differing pixel is red, a masked one
// blue, an equal one the reference's pixel faded towards white (so that the
// red stands out and the picture still shows where it is).
inline constexpr uint32_t kTarvoDiffDiffering = 0xFF0000;
inline constexpr uint32_t kTarvoDiffMasked = 0x0000FF;

namespace tarvo::detail {

// Whether two pixels differ by more than `tolerance` in some channel.
bool PixelsDiffer(uint32_t a, uint32_t b, int tolerance);

// Compares `actual` with `reference`. Pixels inside any of `masks` (in the
// pictures' own coordinates) are left out. With `make_diff` the difference
// picture is filled too.
TarvoComparison ComparePictures(const TarvoPicture& actual, const TarvoPicture& reference,
                                int tolerance, const std::vector<plat::Rect>& masks,
                                bool make_diff = true);

}  // namespace tarvo::detail
