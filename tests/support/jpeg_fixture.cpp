/*
 * Builds JPEG test files in memory through libjpeg's compressor, decodes them back with libjpeg's
 * defaults to give a reference, and patches a file's frame header so that it claims a size other
 * than the data it holds. encode_jpeg feeds libjpeg one scanline at a time from the caller's
 * buffer, and decode_jpeg fills a buffer of its own the same way. set_jpeg_frame_size edits the
 * bytes encode_jpeg produced. A bad argument or an unexpected file ends the process with abort
 * instead of returning an error.
 */
#include "tests/support/jpeg_fixture.h"

#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
}

namespace kit_test {

std::vector<uint8_t> encode_jpeg(int width, int height, int components, const std::vector<uint8_t>& samples,
                                 int quality, const JpegForm& form) {
  const size_t row_bytes = static_cast<size_t>(width) * components;
  // Samples may be longer than width x height x components; the extra bytes are never read. YCCK
  // is accepted only with four components.
  if (width <= 0 || height <= 0 || (components != 1 && components != 3 && components != 4) ||
      samples.size() < row_bytes * static_cast<size_t>(height) || (form.ycck && components != 4)) {
    std::abort();  // a fixture written wrong
  }
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself and sets mem and size when compression finishes;
  // the buffer is copied out and released with free further down.
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = static_cast<JDIMENSION>(width);
  c.image_height = static_cast<JDIMENSION>(height);
  c.input_components = components;
  c.in_color_space = components == 4 ? JCS_CMYK : components == 3 ? JCS_RGB : JCS_GRAYSCALE;
  // jpeg_set_defaults derives the stored colour space from in_color_space, so it must come after
  // that assignment and before the settings below, which it would otherwise reset.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  if (form.ycck) jpeg_set_colorspace(&c, JCS_YCCK);
  // The marker choice is applied only to four-component files; gray and RGB files keep libjpeg's
  // default.
  if (components == 4) c.write_Adobe_marker = form.adobe_marker ? TRUE : FALSE;
  if (form.progressive) jpeg_simple_progression(&c);
  c.arith_code = form.arithmetic ? TRUE : FALSE;
  // 0 writes no restart markers.
  c.restart_in_rows = form.restart_rows;
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    // next_scanline counts the rows already written, so it indexes the next source row. libjpeg
    // takes a non-const row pointer, hence the const_cast.
    JSAMPROW row = const_cast<JSAMPROW>(samples.data() + c.next_scanline * row_bytes);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  // The bytes are copied out before the compressor is destroyed and the buffer is freed.
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

DecodedJpeg decode_jpeg(const std::vector<uint8_t>& jpeg) {
  jpeg_decompress_struct d;
  jpeg_error_mgr err;
  // The standard error manager exits the process on a fatal error, so a file libjpeg refuses never
  // returns here.
  d.err = jpeg_std_error(&err);  // a refused file ends the test program
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&d, TRUE);
  jpeg_start_decompress(&d);
  DecodedJpeg out;
  out.width = static_cast<int>(d.output_width);
  out.height = static_cast<int>(d.output_height);
  out.components = d.output_components;
  // output_components is 3 for colour output and 1 for gray, so each row holds width x components
  // bytes.
  const size_t row_bytes = static_cast<size_t>(out.width) * out.components;
  out.samples.resize(row_bytes * static_cast<size_t>(out.height));
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = out.samples.data() + d.output_scanline * row_bytes;
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return out;
}

void set_jpeg_frame_size(std::vector<uint8_t>& jpeg, int width, int height) {
  // Walk the marker segments from the start of image to the first frame header
  // (SOF0..SOF15 but DHT, JPG and DAC, which share the range).
  size_t at = 2;
  // Each segment is FF, a marker byte, then a big-endian length that counts itself but not the
  // marker, so the next segment starts at at + 2 + length.
  while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
    const uint8_t marker = jpeg[at + 1];
    const size_t length = (static_cast<size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3];
    // C4 (DHT), C8 (JPG) and CC (DAC) fall inside the SOF range but are not frame headers.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (at + 9 > jpeg.size()) break;
      // After the length comes the one-byte sample precision, then height and then width, both
      // big-endian. For example, 65500 = 0xFFDC is written as FF DC.
      jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[at + 6] = static_cast<uint8_t>(height);
      jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[at + 8] = static_cast<uint8_t>(width);
      return;
    }
    at += 2 + length;
  }
  // Reached when the walk runs off the end of the file or lands on a byte other than FF.
  std::abort();  // not a file this fixture wrote
}

}  // namespace kit_test
