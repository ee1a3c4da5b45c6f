// Small JPEG files for fixtures and seed corpora, encoded by libjpeg.
#pragma once
#include <cstdint>
#include <vector>

namespace kit_test {

// How the file is coded besides its samples.
struct JpegForm {
  bool progressive = false;
  bool arithmetic = false;   // arithmetic instead of Huffman coding
  int restart_rows = 0;      // a restart marker every this many MCU rows; 0 for none
  // Four components only: stored as YCCK rather than CMYK, and whether the
  // Adobe marker is written (libjpeg writes it for both; YCCK needs it).
  bool ycck = false;
  bool adobe_marker = true;
};

// `samples` holds width x height x components bytes, top row first;
// components is 1 (gray), 3 (RGB) or 4 (CMYK ink values stored as given:
// files with the Adobe marker hold them inverted, 255 for no ink).
std::vector<uint8_t> encode_jpeg(int width, int height, int components, const std::vector<uint8_t>& samples,
                                 int quality, const JpegForm& form = {});

// libjpeg's own decoding of a valid file to R G B (or gray) samples, top row
// first, with its defaults and a buffer of its own: the reference a loader's
// rows are compared with. Aborts on a file libjpeg refuses.
struct DecodedJpeg {
  int width = 0, height = 0, components = 0;
  std::vector<uint8_t> samples;
};
DecodedJpeg decode_jpeg(const std::vector<uint8_t>& jpeg);

// Rewrites the frame header's size: a file that claims another size than the
// data it holds. Aborts when the file has no frame header.
void set_jpeg_frame_size(std::vector<uint8_t>& jpeg, int width, int height);

}  // namespace kit_test
