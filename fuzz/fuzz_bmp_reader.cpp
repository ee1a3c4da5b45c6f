#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "platform/base/bmp_reader.h"

namespace kit::fuzz {
namespace {

// An RLE header of a few bytes may claim the reader's full 16 Mi pixels, which
// it then allocates and fills: legal, and slow enough to stall the fuzzer. The
// cap is the caller's to choose, so fuzz under a smaller one; the reading is
// the same at any cap (checked below for what is accepted).
constexpr uint64_t kFuzzMaxPixels = uint64_t{256} << 10;

}  // namespace

int fuzz_bmp_reader(const uint8_t* data, size_t size) {
  const auto image = kit::read_bmp(data, size, kFuzzMaxPixels);
  if (!image) return 0;
  // What every decoded image promises.
  const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
  bool ok = image->width > 0 && image->height > 0 && pixels <= kFuzzMaxPixels &&
            image->rgb.size() == pixels * 3;
  if (image->bits_per_pixel <= 8) {
    ok = ok && image->indices.size() == pixels && image->palette.size() <= (size_t{1} << image->bits_per_pixel);
  } else {
    ok = ok && image->indices.empty() && image->palette.empty();
  }
  if (!ok) std::abort();
  const auto uncapped = kit::read_bmp(data, size);
  if (!uncapped || uncapped->rgb != image->rgb || uncapped->indices != image->indices) std::abort();
  return 0;
}

}  // namespace kit::fuzz
