// Picture files made to cost a reader time or memory, or to be read wrong:
// one list shared by the loader tests, the command line tests, the fuzz
// regression inputs and the benchmark. Each is small; what it claims is not.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kit_test {

enum class HostileOutcome {
  SizeRefused,   // refused with the size message: larger than 800 x 800
  Unrecognised,  // refused as no picture the tool knows
  Converted,     // opens, and pixel (0, 0) has the colour given
};

struct HostilePicture {
  std::string name;  // the extension picks the reader where content does not
  std::vector<uint8_t> bytes;
  HostileOutcome outcome;
  uint8_t r = 0, g = 0, b = 0;  // pixel (0, 0) when converted
  int tolerance = 0;            // per channel, for lossy files
};

std::vector<HostilePicture> hostile_pictures();

// The largest C image text the tool reads; a larger file is refused by its size.
inline constexpr uint64_t kCTextLimit = uint64_t{256} << 20;

// A valid C image array of 8 x 2 pixels at 1 bit: the start of the large C files.
std::string small_c_image_array();

}  // namespace kit_test
