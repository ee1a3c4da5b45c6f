/*
 * Encodes a PNG into memory through libpng. append collects each block libpng writes into the
 * vector registered as its io pointer, and flush does nothing because the data is already in
 * memory. encode_png_form sets the header from PngForm, points a row array at the caller's samples
 * and writes the whole file in one call.
 */
#include "tests/support/png_fixture.h"

#include <png.h>

#include <cstdlib>

namespace kit_test {
namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flush(png_structp) {}

}  // namespace

std::vector<uint8_t> encode_png_form(int width, int height, const PngForm& form,
                                     const std::vector<uint8_t>& samples) {
  // Indexed by channels - 1, so 1 maps to gray and 4 maps to RGB with alpha.
  static const int kColourTypes[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB,
                                     PNG_COLOR_TYPE_RGB_ALPHA};
  // For example, width 2 with 4 channels at 8 bits gives 8 bytes per row; a 16-bit depth doubles
  // that.
  const size_t row_bytes = static_cast<size_t>(width) * form.channels * (form.bit_depth / 8);
  if (width <= 0 || height <= 0 || form.channels < 1 || form.channels > 4 ||
      (form.bit_depth != 8 && form.bit_depth != 16) || samples.size() < row_bytes * static_cast<size_t>(height))
    std::abort();  // a fixture written wrong

  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp to this point, and that ends in abort, just as a failed
  // struct allocation does.
  if (!png || !info || setjmp(png_jmpbuf(png))) std::abort();
  png_set_write_fn(png, &out, append, flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), form.bit_depth,
               kColourTypes[form.channels - 1], form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(samples.data() + row_bytes * static_cast<size_t>(y));
  // The rows point into samples and are not copied here, so samples must outlive png_write_png.
  png_set_rows(png, info, rows.data());
  // The identity transform writes the bytes exactly as given, so 16-bit samples must already be
  // most significant byte first.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace kit_test
