// Writes the small seed corpora of the fuzz targets into fuzz/corpus/<target>/,
// and the hostile pictures into fuzz/regressions/open_picture/.
// Run once after changing a reader's formats; its output is committed.
// usage: make_fuzz_seeds FUZZ_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/bmp_writer.h"
#include "tests/support/hostile_pictures.h"
#include "tests/support/jpeg_fixture.h"
#include "tests/support/png_fixture.h"
#include "tool/convert/picture.h"
#include "tool/convert/png_writer.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Set once by main from its argument; put and put_regression write every file beneath it.
fs::path g_root;

// Creates corpus/<target>/ as needed and truncates an existing file, so a rerun replaces each seed
// rather than appending to it.
void put(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / "corpus" / target);
  std::ofstream out(g_root / "corpus" / target / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void put_regression(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / "regressions" / target);
  std::ofstream out(g_root / "regressions" / target / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The first byte is the targets' switch: fuzz_open_picture picks kNames[first % 9], so 0 is
// in.bmp, 1 in.jpg, 2 in.bpp, 3 in.BpP, 4 in.c, 6 in.wbmp, 7 in.png and 8 the bare name in;
// fuzz_bpp_file reads only bit 0.
Bytes with_prefix(uint8_t first, const Bytes& rest) {
  Bytes b{first};
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

// A fixed pattern whose channels wrap through the uint8_t casts; pixel 7, for example, gets red
// 259 → 3, green 77 and blue 255 − 35 = 220.
std::vector<uint8_t> picture_rgb(int w, int h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int i = 0; i < w * h; ++i) {
    rgb[i * 3] = static_cast<uint8_t>(i * 37);
    rgb[i * 3 + 1] = static_cast<uint8_t>(i * 11);
    rgb[i * 3 + 2] = static_cast<uint8_t>(255 - i * 5);
  }
  return rgb;
}

Bytes jpeg(int w, int h, int components, const kit_test::JpegForm& form = {}) {
  // Gray takes the first w bytes of each RGB row; CMYK adds a fourth sample to each pixel.
  const auto rgb = picture_rgb(w, h);
  Bytes samples;
  for (int y = 0; y < h; ++y) {
    const auto row = rgb.begin() + static_cast<long>(y) * w * 3;
    if (components == 4) {
      for (int x = 0; x < w; ++x) {
        samples.insert(samples.end(), row + x * 3, row + x * 3 + 3);
        samples.push_back(static_cast<uint8_t>((x + y) * 23));
      }
    } else {
      // For one component this copies the first w bytes of the RGB row; for three it copies the
      // whole row.
      samples.insert(samples.end(), row, row + static_cast<long>(w) * components);
    }
  }
  return kit_test::encode_jpeg(w, h, components, samples, 75, form);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds FUZZ_FOLDER\n");
    return 2;
  }
  g_root = argv[1];

  auto rgb = picture_rgb(5, 3);
  const Bytes bmp24 = kit::write_bmp_24(5, 3, rgb.data());
  // One palette index per pixel of the 5 by 3 picture, 15 in all.
  const std::vector<uint8_t> idx = {0, 1, 2, 3, 1, 0, 3, 2, 1, 1, 0, 0, 2, 3, 1};
  const Bytes bmp8 = kit::write_bmp_indexed(5, 3, 8, idx.data(), {0x000000, 0xFF0000, 0x00FF00, 0xFFFFFF});
  const Bytes bmp4 = kit::write_bmp_indexed(5, 3, 4, idx.data(), {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF});
  const Bytes bmp1 = kit::write_bmp_indexed(5, 3, 1, idx.data(), {0x000000, 0xFFFFFF});
  // RLE8: a run, an absolute run, end of line, a delta, end of bitmap.
  Bytes rle8 = kit::write_bmp_indexed(4, 2, 8, idx.data(), {0x000000, 0xFFFFFF});
  {
    // Parsed as: a run of two index 1; an absolute run of three (1, 0, 1) plus one pad byte to
    // keep 16-bit alignment; end of line; a delta of one right and zero up; a run of two index 1;
    // end of line; end of bitmap.
    const Bytes stream = {2, 1, 0, 3, 1, 0, 1, 0, 0, 0, 0, 2, 1, 0, 2, 1, 0, 0, 0, 1};
    // The pixel offset from the file header; the stream replaces the written pixels while the
    // headers and palette before it stay.
    const size_t offset = rle8[10] | (rle8[11] << 8);
    rle8.resize(offset);
    rle8.insert(rle8.end(), stream.begin(), stream.end());
    // Offset 30 is 14 + 16, the info header's compression field; 1 is RLE8.
    rle8[30] = 1;  // compression
    // Only the low byte of the file size field is rewritten; read_headers never looks at that
    // field.
    rle8[2] = static_cast<uint8_t>(rle8.size());
  }
  for (const auto& [name, bytes] : {std::pair{"rgb24.bmp", bmp24}, {"pal8.bmp", bmp8}, {"pal4.bmp", bmp4},
                                    {"mono.bmp", bmp1}, {"rle8.bmp", rle8}})
    put("bmp_reader", name, bytes);


  dravik::Picture picture(4, 3);
  picture.set(1, 1, {200, 10, 30});
  const std::string png = dravik::encode_png(picture);
  const Bytes wbmp = {0, 0, 9, 2, 0x7F, 0x80, 0xFF, 0x00};
  const Bytes bpp_head = {2, 4, 3, 0, 3, 0, 0x14, 0x25, 0x36, 0x70, 0x80, 0x90};
  const Bytes bpp_nucleus = {3, 0, 3, 0, 0, 0, 2, 0, 4, 0, 1, 0, 0x12, 0x30, 0x45, 0x60, 0x78, 0x90};
  const std::string c_array =
      "/* image */\r\nconst unsigned char Image_logo[12]={0X02,0X04,0X03,0X00,0X03,0X00,\r\n"
      "0X14,0X25,0X36,0X70,0X80,0X90,};\r\n";
  // Prefix 4 names a bitmap in.c, so the C array reader gets binary input; prefix 8 on gray-jpeg
  // gives the name no extension.
  put("open_picture", "bmp", with_prefix(0, bmp24));
  put("open_picture", "pal4-as-c", with_prefix(4, bmp4));
  put("open_picture", "jpeg", with_prefix(1, jpeg(16, 8, 3)));
  put("open_picture", "gray-jpeg", with_prefix(8, jpeg(8, 8, 1)));
  put("open_picture", "wbmp", with_prefix(6, wbmp));
  put("open_picture", "png", with_prefix(7, Bytes(png.begin(), png.end())));
  put("open_picture", "bpp", with_prefix(2, bpp_head));
  put("open_picture", "nucleus-BpP", with_prefix(3, bpp_nucleus));
  put("open_picture", "c", with_prefix(4, text(c_array)));

  // The codings and colour forms each reader has paths of its own for.
  put("open_picture", "progressive-jpeg", with_prefix(1, jpeg(16, 16, 3, {.progressive = true})));
  put("open_picture", "arithmetic-jpeg", with_prefix(1, jpeg(16, 8, 3, {.arithmetic = true})));
  put("open_picture", "progressive-arithmetic-jpeg",
      with_prefix(1, jpeg(8, 16, 1, {.progressive = true, .arithmetic = true})));
  put("open_picture", "restart-jpeg", with_prefix(1, jpeg(16, 32, 3, {.restart_rows = 1})));
  put("open_picture", "cmyk-jpeg", with_prefix(1, jpeg(16, 8, 4)));
  put("open_picture", "ycck-jpeg", with_prefix(1, jpeg(16, 16, 4, {.ycck = true})));
  put("open_picture", "plain-cmyk-jpeg", with_prefix(1, jpeg(8, 8, 4, {.adobe_marker = false})));
  // A 9 by 9 picture; channels past the third wrap back into rgb (channel 3 of pixel 0 takes
  // rgb[3]), and 16-bit samples get two bytes, the second XORed with 1.
  const auto png_form = [&](int channels, int bits, bool interlaced) {
    Bytes samples;
    const auto rgb = picture_rgb(9, 9);
    for (int i = 0; i < 81; ++i)
      for (int c = 0; c < channels; ++c)
        for (int b = 0; b < bits / 8; ++b) samples.push_back(rgb[(i * 3 + c) % rgb.size()] ^ static_cast<uint8_t>(b));
    return with_prefix(7, kit_test::encode_png_form(9, 9, {channels, bits, interlaced}, samples));
  };
  put("open_picture", "rgba-png", png_form(4, 8, false));
  put("open_picture", "gray-alpha-png", png_form(2, 8, false));
  put("open_picture", "interlaced-png", png_form(3, 8, true));
  put("open_picture", "rgb16-png", png_form(3, 16, false));
  put("open_picture", "rgba16-interlaced-png", png_form(4, 16, true));
  put("open_picture", "gray16-png", png_form(1, 16, false));

  // Files that once cost time or memory, or were read wrong: the first byte
  // picks the name by extension, as for the seeds.
  for (const auto& file : kit_test::hostile_pictures()) {
    // JPEG and PNG files go in under their own extensions; everything else is named in.bmp.
    const uint8_t prefix = file.name.ends_with(".jpg") ? 1 : file.name.ends_with(".png") ? 7 : 0;
    put_regression("open_picture", file.name, with_prefix(prefix, file.bytes));
  }

  // Prefix 0 leaves bit 0 clear, so no side file is written.
  put("bpp_file", "datahead", with_prefix(0, bpp_head));
  put("bpp_file", "nucleus", with_prefix(0, bpp_nucleus));
  // Bit 0 is set and at least seven bytes are given, so the six after the flag become in.bpp.des.
  Bytes raw = {1, 2, 4, 3, 0, 3, 0};  // flag, then the side file, then raw data
  raw.insert(raw.end(), {0x14, 0x25, 0x36, 0x70, 0x80, 0x90});
  put("bpp_file", "side-file", raw);
  put("bpp_file", "reversed", with_prefix(0, {0x80, 1, 10, 0, 2, 0, 0xFF, 0x03, 0xFF, 0x03}));

  put("c_picture", "written", text(c_array));
  put("c_picture", "two-arrays", text("a[]={1,2,3,4,5,6}; b[]= { {0,1,8,0,2,0,0x1f,255}}"));
  put("c_picture", "nucleus", text("a[]={8,0,1,0,0,0,1,0,1,0,1,0,0xAA}"));

  // a.bin and b.bin are the files fuzz_rom_description writes beside each description.
  put("rom_description", "sample",
      text("/* ROM */\r\n<romfile name=\"myrom\" macro=\"ROM\" size=\"0x1000\" address=\"0x1000000\">\r\n=\r\n"
           "<file name=\"a.bin\" macro=\"ROM_A\" size=\"0x100\">\r\n+\r\n// data\r\n"
           "<file name=\"b.bin\">\r\n"));
  put("rom_description", "edge", text("<rom name=\"r.bin\"> = <data size=\"0X1f\" name=\"a.bin\"> + <x name=\"b.bin\" "
                                      "address=\"12abc\"><file name=\"ignored\">"));
  // none.bin is never written, which reaches the builder's missing-file path.
  put("rom_description", "missing", text("<romfile name=\"r\">=<file name=\"a.bin\">+<file name=\"none.bin\">"));
  put("script_parser", "steps",
      text("# a walk through every step\nmove 10 20\ndown 10 20\nup 12 22\nclick 5 5\ndrag 1 1 30 30 40 2\n"
           "rclick 7 8 40015\nkey enter\nkey f12\ntype 中文 abc\nmenu 40001\nwait 25\nshot a.png\n"
           "lcd 2 b.png\nreset\nexit\n"));
  // Each line is meant to be rejected; the target aborts unless a parse error begins with "script
  // line ".
  put("script_parser", "errors", text("click 1\nkey nosuchkey\nlcd 3 x.png\nwait -1\n"));
  return 0;
}
