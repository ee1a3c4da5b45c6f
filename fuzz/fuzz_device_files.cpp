// Fuzz target of the simulator's readers of device files looked up by name:
// the ROM file read into a zero-filled buffer of the size the program asks
// for, and a bitmap read as a file by its name. (Sounds are WAVE resources
// that Qt Multimedia plays; the kit reads none of their bytes.)
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_folder.h"
#include "platform/base/bmp_reader.h"
#include "tarvo/src/rom_file.h"

using namespace tarvo::detail;

namespace kit::fuzz {
namespace {

// As in the bitmap target: a few header bytes may claim a huge RLE picture.
constexpr uint64_t kFuzzMaxPixels = uint64_t{256} << 10;

}  // namespace

// Byte 0, bit 0: a bitmap (1) or a ROM (0); bytes 1-2: the ROM size the
// program asks for (little-endian); the rest is the file.
int fuzz_device_files(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const bool bitmap = (data[0] & 1) != 0;
  const unsigned rom_size = unsigned(data[1]) | unsigned(data[2]) << 8;
  const uint8_t* file = data + 3;
  const size_t file_size = size - 3;
  clear_scratch_folder();
  const std::string path = put_scratch_file("device_file", file, file_size);

  if (!bitmap) {
    // Any regular file is read: its first bytes, then zeros.
    std::vector<uint8_t> buffer(rom_size + 1, 0xA5);
    if (!ReadRomFile(path.c_str(), buffer.data(), rom_size)) std::abort();
    for (unsigned i = 0; i < rom_size; ++i)
      if (buffer[i] != (i < file_size ? file[i] : 0)) std::abort();
    if (buffer[rom_size] != 0xA5) std::abort();  // nothing past the asked size
    return 0;
  }
  // A bitmap read by name is the bitmap its bytes are.
  const auto in_memory = kit::read_bmp(file, file_size, kFuzzMaxPixels);
  if (!in_memory) return 0;  // refused, or larger than the fuzzing cap
  const auto by_name = kit::read_bmp_file(path);
  if (!by_name || by_name->width != in_memory->width || by_name->height != in_memory->height ||
      by_name->rgb != in_memory->rgb)
    std::abort();
  return 0;
}

}  // namespace kit::fuzz
