// Small PNG files for fixtures and seed corpora, encoded by libpng in the forms
// the tool's own writer never makes: alpha, 16-bit samples, interlacing.
#pragma once
#include <cstdint>
#include <vector>

namespace kit_test {

struct PngForm {
  int channels = 3;        // 1 gray, 2 gray + alpha, 3 RGB, 4 RGB + alpha
  int bit_depth = 8;       // 8 or 16
  bool interlaced = false; // Adam7
};

// `samples` holds width x height x channels samples, top row first; 16-bit
// samples take two bytes each, most significant first, as PNG stores them.
std::vector<uint8_t> encode_png_form(int width, int height, const PngForm& form,
                                     const std::vector<uint8_t>& samples);

}  // namespace kit_test
