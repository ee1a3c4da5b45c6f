#include "tests/support/hostile_pictures.h"

#include <zlib.h>

#include "tests/support/jpeg_fixture.h"
#include "tests/support/png_fixture.h"

namespace kit_test {
namespace {

using Bytes = std::vector<uint8_t>;

void put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes& b, uint32_t v) {
  put16(b, static_cast<uint16_t>(v));
  put16(b, static_cast<uint16_t>(v >> 16));
}

// A bitmap of the claimed size over the given pixel bytes: two palette entries
// for 8-bit files, none for 24-bit ones.
Bytes bitmap_claiming(int32_t width, int32_t height, uint16_t bits, uint32_t compression, const Bytes& pixels) {
  const uint32_t palette = bits == 8 ? 2 : 0;
  const uint32_t offset = 14 + 40 + palette * 4;
  Bytes b = {'B', 'M'};
  put32(b, offset + static_cast<uint32_t>(pixels.size()));
  put32(b, 0);
  put32(b, offset);
  put32(b, 40);
  put32(b, static_cast<uint32_t>(width));
  put32(b, static_cast<uint32_t>(height));
  put16(b, 1);
  put16(b, bits);
  put32(b, compression);
  put32(b, static_cast<uint32_t>(pixels.size()));
  put32(b, 2835);
  put32(b, 2835);
  put32(b, palette);
  put32(b, 0);
  if (palette) {
    put32(b, 0x000000);
    put32(b, 0xFFFFFF);
  }
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

Bytes flat(int w, int h, std::initializer_list<uint8_t> sample) {
  Bytes b;
  b.reserve(static_cast<size_t>(w) * h * sample.size());
  for (int i = 0; i < w * h; ++i) b.insert(b.end(), sample);
  return b;
}

// A progressive file whose last scan is repeated `repeats` times: each repeat is
// a full pass over the picture for the decoder, for a few bytes of file.
Bytes with_repeated_last_scan(Bytes jpeg, int repeats) {
  // The last start-of-scan marker; its scan runs to the end-of-image marker.
  size_t sos = 0;
  for (size_t i = 2; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) sos = i;
  const size_t eoi = jpeg.size() - 2;
  const Bytes scan(jpeg.begin() + static_cast<long>(sos), jpeg.begin() + static_cast<long>(eoi));
  Bytes out(jpeg.begin(), jpeg.begin() + static_cast<long>(eoi));
  for (int i = 0; i < repeats; ++i) out.insert(out.end(), scan.begin(), scan.end());
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

}  // namespace

std::vector<HostilePicture> hostile_pictures() {
  using O = HostileOutcome;
  std::vector<HostilePicture> list;

  // Small files whose frame header claims the largest size a JPEG can have.
  Bytes progressive = encode_jpeg(8, 8, 3, flat(8, 8, {90, 140, 200}), 75, {.progressive = true});
  set_jpeg_frame_size(progressive, 65500, 65500);
  list.push_back({"bomb-progressive.jpg", progressive, O::SizeRefused});
  Bytes arithmetic =
      encode_jpeg(8, 8, 3, flat(8, 8, {90, 140, 200}), 75, {.progressive = true, .arithmetic = true});
  set_jpeg_frame_size(arithmetic, 65500, 801);
  list.push_back({"bomb-arithmetic.jpg", arithmetic, O::SizeRefused});
  Bytes baseline = encode_jpeg(8, 8, 1, flat(8, 8, {128}), 75);
  set_jpeg_frame_size(baseline, 801, 65500);
  list.push_back({"bomb-baseline.jpg", baseline, O::SizeRefused});

  // The largest picture, in ten thousand scans.
  list.push_back({"many-scans.jpg",
                  with_repeated_last_scan(encode_jpeg(800, 800, 1, flat(800, 800, {77}), 75, {.progressive = true}),
                                          10000),
                  O::Unrecognised});

  // Inks: C 64, M 0, Y 128, K 32 show as (167, 223, 111); Adobe files hold them inverted.
  list.push_back({"cmyk-adobe.jpg", encode_jpeg(16, 16, 4, flat(16, 16, {191, 255, 127, 223}), 100),
                  O::Converted, 167, 223, 111, 4});
  list.push_back({"ycck-adobe.jpg", encode_jpeg(16, 16, 4, flat(16, 16, {191, 255, 127, 223}), 100, {.ycck = true}),
                  O::Converted, 167, 223, 111, 4});
  list.push_back({"cmyk-plain.jpg",
                  encode_jpeg(16, 16, 4, flat(16, 16, {64, 0, 128, 32}), 100, {.adobe_marker = false}),
                  O::Converted, 167, 223, 111, 4});

  // Bitmaps: run-length streams of two bytes claim any size for free.
  const Bytes end_of_bitmap = {0, 1};
  list.push_back({"rle-4096.bmp", bitmap_claiming(4096, 4096, 8, 1, end_of_bitmap), O::SizeRefused});
  list.push_back({"rle-4097.bmp", bitmap_claiming(4097, 4096, 8, 1, end_of_bitmap), O::SizeRefused});
  list.push_back({"rle-801.bmp", bitmap_claiming(801, 1, 8, 1, end_of_bitmap), O::SizeRefused});
  list.push_back({"claims-2g.bmp", bitmap_claiming(0x7FFFFFFF, -0x7FFFFFFF, 24, 0, Bytes(16, 0)), O::SizeRefused});

  // PNG: half-transparent red over white, and a header claiming a million squared.
  list.push_back({"half-red.png", encode_png_form(2, 2, {.channels = 4}, flat(2, 2, {255, 0, 0, 128})),
                  O::Converted, 255, 127, 127});
  Bytes huge_png = encode_png_form(1, 1, {.channels = 1}, {0});
  // IHDR: width and height at bytes 16..23, its CRC over bytes 12..28 after them.
  for (int i : {16, 20}) {
    huge_png[i] = 0x00;
    huge_png[i + 1] = 0x0F;
    huge_png[i + 2] = 0x42;
    huge_png[i + 3] = 0x40;
  }
  const uint32_t crc = static_cast<uint32_t>(crc32(0, huge_png.data() + 12, 17));
  for (int i = 0; i < 4; ++i) huge_png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  list.push_back({"claims-million.png", huge_png, O::SizeRefused});
  return list;
}

std::string small_c_image_array() { return "const unsigned char Image_x[8]={0,1,8,0,2,0,0xF0,0x0F};\r\n"; }

}  // namespace kit_test
