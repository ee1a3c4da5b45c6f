// Fuzz targets of the tool's picture readers: the whole open chain, the binary
// image file with and without its side file, and the C image array reader.
#include <cstdlib>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_folder.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/conversion.h"
#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"

namespace kit::fuzz {
namespace {

// What an opened picture promises, and that converting it is safe.
void check_picture(const dravik::Picture& p) {
  using namespace dravik;
  if (p.width <= 0 || p.height <= 0 || p.width > kMaxPictureSide || p.height > kMaxPictureSide ||
      !p.has_pixels())
    std::abort();
  const DeviceImage image = convert(p, default_settings());
  if (image.width != p.width || image.height != p.height) std::abort();
}

}  // namespace

int fuzz_open_picture(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"in.bmp", "in.jpg", "in.bpp", "in.BpP", "in.c",
                                       "in.C",   "in.wbmp", "in.png", "in"};
  if (size == 0) return 0;
  const char* name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
  clear_scratch_folder();
  std::string path = put_scratch_file(name, data + 1, size - 1);
  if (auto picture = dravik::read_picture_file(path).picture) check_picture(*picture);
  return 0;
}

int fuzz_bpp_file(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  clear_scratch_folder();
  size_t used = 1;
  if ((data[0] & 1) && size >= 7) {
    put_scratch_file("in.bpp.des", data + 1, 6);
    used = 7;
  }
  std::string path = put_scratch_file("in.bpp", data + used, size - used);
  if (auto loaded = dravik::load_bpp_file(path)) check_picture(loaded->picture);
  return 0;
}

int fuzz_c_picture(const uint8_t* data, size_t size) {
  clear_scratch_folder();
  std::string path = put_scratch_file("in.c", data, size);
  if (auto loaded = dravik::load_c_picture(path)) check_picture(loaded->picture);
  return 0;
}

}  // namespace kit::fuzz
