/*
 * Compares two pixel buffers channel by channel within a tolerance and can build a picture of the
 * differences. ComparePictures first requires matching sizes and buffers of exactly width x height
 * pixels. It then turns the mask rectangles into a per-pixel map clipped to the picture and walks
 * every pixel once: masked pixels are painted blue and never counted, differing ones are counted
 * and painted red, and the rest show the reference faded.
 */
#include "tarvo/src/golden.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

using namespace tarvo::detail;

bool tarvo::detail::PixelsDiffer(uint32_t a, uint32_t b, int tolerance) {
  // Shifts 0, 8 and 16 pick blue, green and red; the top byte is ignored. With a = 0x102030, b =
  // 0x102036 and tolerance 5, blue differs by 6, so the result is true.
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return true;
  }
  return false;
}

namespace {

uint32_t faded(uint32_t c) {
  // Maps each channel from 0..255 into 0xC0..0xFF. Channel 0 becomes 192 and channel 255 stays
  // 255, so even black shows as light grey.
  auto fade = [](uint32_t v) { return 0xC0 + (v & 0xFF) / 4; };
  return fade(c >> 16) << 16 | fade(c >> 8) << 8 | fade(c);
}

// Per pixel: inside some mask or not, clipped to the picture.
std::vector<uint8_t> mask_map(int width, int height, const std::vector<plat::Rect>& masks) {
  std::vector<uint8_t> masked(size_t(width) * size_t(height), 0);
  for (const plat::Rect& m : masks) {
    const int left = std::max(m.left, 0), right = std::min(m.right, width);
    const int top = std::max(m.top, 0), bottom = std::min(m.bottom, height);
    // A mask lying wholly outside the picture clips to an empty range and is skipped. An empty
    // vertical range simply runs no rows.
    if (left >= right) continue;
    for (int y = top; y < bottom; ++y)
      std::fill(masked.begin() + (std::ptrdiff_t(y) * width + left),
                masked.begin() + (std::ptrdiff_t(y) * width + right), uint8_t(1));
  }
  return masked;
}

}  // namespace

TarvoComparison tarvo::detail::ComparePictures(const TarvoPicture& actual,
                                               const TarvoPicture& reference, int tolerance,
                                               const std::vector<plat::Rect>& masks,
                                               bool make_diff) {
  TarvoComparison result;
  result.same_size = actual.width == reference.width && actual.height == reference.height &&
                     actual.pixels.size() == reference.pixels.size() &&
                     actual.pixels.size() == size_t(actual.width) * size_t(actual.height);
  // On a size mismatch `differing` stays 0 and `diff` stays empty; matches() is still false
  // through same_size.
  if (!result.same_size) return result;
  const std::vector<uint8_t> masked = mask_map(actual.width, actual.height, masks);
  if (make_diff) {
    result.diff.width = actual.width;
    result.diff.height = actual.height;
    result.diff.pixels.resize(actual.pixels.size());
  }
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    uint32_t shown;
    // Masks are tested before the pixel values, so a masked pixel never counts however much it
    // differs.
    if (masked[i]) {
      shown = kTarvoDiffMasked;
    } else if (PixelsDiffer(actual.pixels[i], reference.pixels[i], tolerance)) {
      ++result.differing;
      shown = kTarvoDiffDiffering;
    } else {
      shown = faded(reference.pixels[i]);
    }
    if (make_diff) result.diff.pixels[i] = shown;
  }
  return result;
}
