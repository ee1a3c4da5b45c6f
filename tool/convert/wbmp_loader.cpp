#include "platform/base/files.h"
#include "tool/convert/picture_loaders.h"

namespace dravik {

// WBMP type 0: two zero bytes, width, height (a byte each), then rows of
// ceil(width / 8) bytes from the top, most significant bit first, 1 = white.
std::optional<Picture> load_wbmp_picture(const std::string& path) {
  // The largest WBMP: 4 + 255 rows of 32 bytes.
  auto file = kit::read_file_head(path, 4 + 255 * 32);
  if (!file || file->size() < 4) return std::nullopt;
  const std::vector<uint8_t>& b = *file;
  if (b[0] != 0 || b[1] != 0) return std::nullopt;
  const int width = b[2];
  const int height = b[3];
  if (width == 0 || height == 0) return std::nullopt;
  const size_t row_bytes = (static_cast<size_t>(width) + 7) / 8;
  // A file shorter than its rows is refused rather than padded with guesses.
  if (b.size() < 4 + row_bytes * height) return std::nullopt;

  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = &b[4 + row_bytes * y];
    for (int x = 0; x < width; ++x) {
      const bool white = (row[x / 8] >> (7 - x % 8)) & 1;
      picture.set(x, y, white ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
    }
  }
  return picture;
}

}  // namespace dravik
