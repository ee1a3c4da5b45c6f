// Small JPEG files for fixtures and seed corpora, encoded by libjpeg.
#pragma once
#include <cstdint>
#include <vector>

namespace kit_test {

// `samples` holds width x height x components bytes, top row first;
// components is 1 (gray) or 3 (RGB).
std::vector<uint8_t> encode_jpeg(int width, int height, int components, const std::vector<uint8_t>& samples,
                                 int quality);

}  // namespace kit_test
