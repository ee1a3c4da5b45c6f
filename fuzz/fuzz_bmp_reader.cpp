#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "platform/base/bmp_reader.h"

namespace kit::fuzz {

int fuzz_bmp_reader(const uint8_t* data, size_t size) {
  const auto image = kit::read_bmp(data, size);
  if (!image) return 0;
  // What every decoded image promises.
  const size_t pixels = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
  bool ok = image->width > 0 && image->height > 0 && image->rgb.size() == pixels * 3;
  if (image->bits_per_pixel <= 8) {
    ok = ok && image->indices.size() == pixels && image->palette.size() <= (size_t{1} << image->bits_per_pixel);
  } else {
    ok = ok && image->indices.empty() && image->palette.empty();
  }
  if (!ok) std::abort();
  return 0;
}

}  // namespace kit::fuzz
