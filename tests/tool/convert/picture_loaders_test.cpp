// The open chain: which loader wins, the size refusal, and hostile files.
#include <cstdio>

#include "platform/base/bmp_writer.h"
#include "test_support.h"
#include "tests/support/jpeg_fixture.h"
#include "tests/support/png_fixture.h"
#include "tool/convert/bpp_file.h"
#include "tool/convert/c_image_writer.h"
#include "tool/convert/conversion.h"
#include "tool/convert/picture_loaders.h"
#include "tool/convert/png_writer.h"

namespace dravik::test {
namespace {

// Left half black, right half white.
std::vector<uint8_t> make_jpeg(int w, int h, int components = 3, int quality = 95) {
  std::vector<uint8_t> samples(static_cast<size_t>(w) * h * components);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int>(i / components) % w < w / 2 ? 0 : 255;
  return kit_test::encode_jpeg(w, h, components, samples, quality);
}

std::vector<uint8_t> make_bmp(int w, int h) {
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 255);
  rgb[0] = rgb[1] = rgb[2] = 0;  // top-left black
  return kit::write_bmp_24(w, h, rgb.data());
}

class Loaders : public ToolStateTest {};

TEST_F(Loaders, ContentDecidesForBitmapsJpegWbmpAndPng) {
  write_all(path("photo.bmp"), make_jpeg(16, 8));  // a JPEG named .bmp
  ASSERT_TRUE(open_picture(path("photo.bmp")));
  EXPECT_EQ(g_input_picture->width, 16);
  EXPECT_LT(g_input_picture->at(1, 1).r, 40);
  EXPECT_GT(g_input_picture->at(14, 1).r, 215);

  write_all(path("picture.txt"), make_bmp(5, 4));  // a bitmap under any name
  ASSERT_TRUE(open_picture(path("picture.txt")));
  EXPECT_EQ(g_input_picture->width, 5);
  EXPECT_EQ(g_input_picture->at(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(g_input_picture->at(1, 0), (Rgb{255, 255, 255}));

  write_all(path("gray.jpg"), make_jpeg(8, 8, 1));
  ASSERT_TRUE(open_picture(path("gray.jpg")));
  Rgb c = g_input_picture->at(7, 0);
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);

  Picture png_source(3, 2);
  png_source.set(2, 1, {10, 200, 30});
  std::string png = encode_png(png_source);
  write_all(path("shot.data"), std::vector<uint8_t>(png.begin(), png.end()));
  ASSERT_TRUE(open_picture(path("shot.data")));
  EXPECT_EQ(g_input_picture->at(2, 1), (Rgb{10, 200, 30}));
}

TEST_F(Loaders, WbmpAndRawDataTakenAsWbmp) {
  // 9 x 2: rows of two bytes; bit 1 white.
  write_all(path("w.wbmp"), bytes_of({0, 0, 9, 2, 0x7F, 0x80, 0xFF, 0x00}));
  ASSERT_TRUE(open_picture(path("w.wbmp")));
  EXPECT_EQ(g_input_picture->width, 9);
  EXPECT_EQ(g_input_picture->at(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(g_input_picture->at(1, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(g_input_picture->at(8, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(g_input_picture->at(8, 1), (Rgb{0, 0, 0}));

  // Raw .bpp data starting 0 0 w h is a WBMP before the binary reader is asked.
  std::vector<uint8_t> raw = {0, 0, 8, 2, 0xFF, 0xFF};
  write_all(path("raw.bpp"), raw);
  write_all(path("raw.bpp.des"), bytes_of({0, 1, 8, 0, 6, 0}));
  ASSERT_TRUE(open_picture(path("raw.bpp")));
  EXPECT_EQ(g_input_picture->height, 2);  // WBMP's height, not the header's 6

  // A WBMP shorter than its rows is refused.
  write_all(path("cut.wbmp"), bytes_of({0, 0, 9, 2, 0x7F, 0x80, 0xFF}));
  EXPECT_FALSE(open_picture(path("cut.wbmp")));
}

TEST_F(Loaders, ExtensionsOfTheToolsOwnFormats) {
  const auto bpp = bytes_of({0, 1, 8, 0, 2, 0, 0xF0, 0x0F});
  for (const char* name : {"a.bpp", "b.BPP", "c.BpP"}) {
    write_all(path(name), bpp);
    EXPECT_TRUE(open_picture(path(name))) << name;
  }
  for (const char* name : {"d.bp", "e.bppx", "noext"}) {
    write_all(path(name), bpp);
    EXPECT_FALSE(open_picture(path(name))) << name;
  }
  const std::string c_text = "x[]={0,1,8,0,2,0,240,15};";
  for (const char* name : {"f.c", "g.C"}) {
    write_text(path(name), c_text);
    EXPECT_TRUE(open_picture(path(name))) << name;
  }
  for (const char* name : {"h.cpp", "i.cc"}) {
    write_text(path(name), c_text);
    EXPECT_FALSE(open_picture(path(name))) << name;
  }
}

TEST_F(Loaders, SizeLimitWithBothMessages) {
  write_all(path("max.bmp"), make_bmp(800, 800));
  EXPECT_TRUE(open_picture_command(path("max.bmp")));
  EXPECT_TRUE(ui.messages.empty());

  write_all(path("wide.bmp"), make_bmp(801, 10));
  EXPECT_FALSE(open_picture_command(path("wide.bmp")));
  EXPECT_FALSE(g_input_picture);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "图象的宽度或高度大于可接受的最大值800,图象输入失败！");
  EXPECT_EQ(ui.messages[0].caption, "DRAVIK");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(ui.messages[1].text, "该文件不能作为可识别的图象数据文件打开！");
  EXPECT_EQ(ui.messages[1].caption, "Dravik-Pixmolt");

  write_all(path("tall.jpg"), make_jpeg(8, 900));
  EXPECT_FALSE(open_picture(path("tall.jpg")));
}

TEST_F(Loaders, CArrayGrammar) {
  struct Case {
    const char* text;
    bool recognised;
    int first_byte;  // the first data byte, when recognised
  } cases[] = {
      {"const unsigned char Image_a[8]={0X00,0X01,0X08,0X00,0X02,0X00,0XF0,0X0F,};", true, 0xF0},
      {"a[] = { 0, 1, 8, 0, 2, 0, 0x1f, 0 }", true, 0x1F},
      {"a[]={0,1,8,0,2,0,0X1f,0}", true, 0x1F},  // capital X with 1 and f reads 31
      {"a[]={1,2,3,4,5,6}; b[]={0,1,8,0,2,0,7,8};", true, 7},  // a 6-value array first
      {"a[]= { {0,1,8,0,2,0,9,9}}", true, 9},                   // two braces
      {"a[]={{{0,1,8,0,2,0,9,9}}}", false, 0},                  // three are too many
      {"a[]={0,1,8,0,2,0,256,0}", false, 0},                    // above 255
      {"a[]={0,1,8,0,2,0,7", false, 0},                         // end of text
      {"a[]={0,1,8,0,2,0,7,8,9}", false, 0},                    // count disagrees
      {"a[]={0 1 8 0 2 0 7 8}", true, 7},                       // commas are optional
      {"/* ] = { */ a[] = // c\r\n {0,1,8,0,2,0,\t5,6}", true, 5},
      {"a[]={8,0,1,0,0,0,1,0,1,0,1,0,0xAA}", true, 0xAA},       // Nucleus header
      {"a[]={0,1,8,0,2,0,7,8}\0 b[]={0,1,8,0,2,0,9,9}", true, 7},
      {"", false, 0},
      {"]]]]", false, 0},
  };
  int i = 0;
  for (const auto& c : cases) {
    const std::string name = path("case" + std::to_string(i++) + ".c");
    write_text(name, c.text);
    const std::optional<DeviceDataPicture> loaded = load_c_picture(name);
    EXPECT_EQ(loaded.has_value(), c.recognised) << c.text;
    if (c.recognised && loaded) {
      EXPECT_EQ(loaded->image.data[0], c.first_byte) << c.text;
    }
  }
}

// A large text is put through the comment pass a piece (a megabyte) at a time as
// it is searched: comments, line bytes and arrays that straddle a piece's edge
// read as they do in a small text.
TEST_F(Loaders, CArrayReadAlikeWhereverThePiecesOfALargeTextEnd) {
  const std::string unit = "/* a[]={0,1,8,0,2,0,0xAA,0xAA} */\t// b[]={0,1,8,0,2,0,0xBB,0xBB}\r\n\n";
  const std::string array = "c[]={0,1,8,0,2,0,\r\n0x5A,\t0x5B}";
  const size_t piece = size_t{1} << 20;
  // Texts of fillers before an array that lands at, just before and across a piece's edge.
  for (size_t edge : {piece, 2 * piece, 3 * piece}) {
    for (size_t back : {size_t{0}, size_t{1}, size_t{7}, array.size() / 2, array.size() + 3}) {
      std::string text;
      while (text.size() + unit.size() < edge - back) text += unit;
      text += std::string(edge - back - text.size(), edge == 2 * piece ? '\t' : ' ');
      const std::string name = path("far.c");
      write_text(name, text + array);
      std::optional<DeviceDataPicture> loaded = load_c_picture(name);
      ASSERT_TRUE(loaded) << "edge " << edge << " back " << back;
      EXPECT_EQ(loaded->image.data[0], 0x5A);
      // The same array inside a block comment that spans the edge is no array.
      write_text(name, text.substr(0, text.size() - 2) + "/*" + array + "*/");
      EXPECT_FALSE(load_c_picture(name)) << "edge " << edge << " back " << back;
      // Nor inside a line comment across the edge, which a lone LF does not end.
      const std::string one_line = "c[]={0,1,8,0,2,0,0x5A,0x5B}";
      write_text(name, text.substr(0, text.size() - 2) + "//" + one_line + "\n" + one_line);
      EXPECT_FALSE(load_c_picture(name)) << "edge " << edge << " back " << back;
    }
  }
}

TEST_F(Loaders, CArrayWithZeroByteEndsTheText) {
  std::string text = std::string("a[]={0,1,8,0,2,0,") + '\0' + "7,8}";
  write_text(path("z.c"), text);
  EXPECT_FALSE(load_c_picture(path("z.c")));
}

TEST_F(Loaders, WrittenCFileOpensAgainOnlyWithHeader) {
  g_input_picture = picture_of_values(3, 3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  g_settings.grayBits = 4;
  g_settings.scanMode = ScanByteVertical;
  spread_thresholds(g_settings, 15);
  convert_picture();
  ASSERT_EQ(save_c_file(path("logo.c")), SaveResult::Written);
  g_settings.writeHeader = false;
  ASSERT_EQ(save_c_file(path("bare.c")), SaveResult::Written);

  std::ranges::fill(g_device_image.data, 0);
  ASSERT_TRUE(open_picture(path("logo.c")));
  EXPECT_EQ(g_input_picture->at(1, 1), device_value_color(4, 5));
  EXPECT_FALSE(open_picture(path("bare.c")));
}

TEST_F(Loaders, OverlongElementListIsRefused) {
  std::string text = "a[]={0,8,0x20,3,0x20,3";
  text.reserve(640100 * 2);
  for (int i = 0; i < 640001; ++i) text += ",0";
  text += "}";
  write_text(path("long.c"), text);
  EXPECT_FALSE(load_c_picture(path("long.c")));
  // Exactly the largest image is still read.
  text = "a[]={0,8,0x20,3,0x20,3";
  for (int i = 0; i < 640000; ++i) text += ",1";
  text += "}";
  write_text(path("max.c"), text);
  EXPECT_TRUE(load_c_picture(path("max.c")));
}

// Every truncation of valid files, and a few lying headers, is refused or read
// without harm; nothing is left half-open.
TEST_F(Loaders, BrokenFilesAreRefused) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> originals = {
      {"x.bmp", make_bmp(7, 5)},
      {"x.jpg", make_jpeg(24, 16)},
      {"x.bpp", bytes_of({0, 2, 5, 0, 2, 0, 1, 2, 3, 4})},
  };
  for (const auto& [name, bytes] : originals) {
    for (size_t cut = 0; cut < bytes.size(); cut += (bytes.size() > 200 ? 7 : 1)) {
      write_all(path(name), std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
      if (open_picture(path(name))) {
        ASSERT_TRUE(g_input_picture);
        EXPECT_TRUE(g_input_picture->has_pixels());
      }
    }
  }
  // A JPEG cut short still decodes, with one warning captioned "JPEG Error".
  auto jpeg = make_jpeg(64, 64, 3, 90);
  write_all(path("cut.jpg"), std::vector<uint8_t>(jpeg.begin(), jpeg.end() - 20));
  ui.messages.clear();
  ASSERT_TRUE(open_picture(path("cut.jpg")));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "JPEG Error");

  // A bitmap header claiming a huge size over a few bytes of data.
  auto huge = make_bmp(2, 2);
  huge[18] = 0xFF;
  huge[19] = 0xFF;
  huge[22] = 0xFF;
  huge[23] = 0xFF;
  write_all(path("huge.bmp"), huge);
  EXPECT_FALSE(open_picture(path("huge.bmp")));
}

}  // namespace
}  // namespace dravik::test

namespace dravik::test {
namespace {

// Every coding of a JPEG decodes to the same picture: left half black, right
// half white, in colour and gray. The largest picture decodes progressively
// within the loader's memory cap.
TEST_F(Loaders, JpegCodings) {
  struct Case {
    const char* name;
    int size, components;
    kit_test::JpegForm form;
  } cases[] = {
      {"baseline", 32, 3, {}},
      {"progressive", 32, 3, {.progressive = true}},
      {"arithmetic", 32, 3, {.arithmetic = true}},
      {"progressive-arithmetic", 32, 1, {.progressive = true, .arithmetic = true}},
      {"restarts", 32, 3, {.restart_rows = 1}},
      {"largest-progressive", 800, 3, {.progressive = true}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> samples(static_cast<size_t>(c.size) * c.size * c.components);
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = static_cast<int>(i / c.components) % c.size < c.size / 2 ? 0 : 255;
    write_all(path("coded.jpg"), kit_test::encode_jpeg(c.size, c.size, c.components, samples, 95, c.form));
    ASSERT_TRUE(open_picture(path("coded.jpg"))) << c.name;
    EXPECT_EQ(g_input_picture->width, c.size) << c.name;
    EXPECT_LT(g_input_picture->at(1, c.size - 1).g, 30) << c.name;
    EXPECT_GT(g_input_picture->at(c.size - 2, c.size - 1).g, 225) << c.name;
    EXPECT_TRUE(ui.messages.empty()) << c.name;
  }
}

// A JPEG of busy colours and gray reads as libjpeg itself decodes it, every
// sample, in widths that put the decoder's rows at every alignment.
TEST_F(Loaders, JpegRowsAreLibjpegsOwn) {
  for (const int components : {3, 1}) {
    for (const int width : {1, 7, 32, 33, 250}) {
      const int height = 11;
      std::vector<uint8_t> samples(static_cast<size_t>(width) * height * components);
      for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<uint8_t>(i * 37 + i / 5 * 11);
      const auto jpeg = kit_test::encode_jpeg(width, height, components, samples, 85);
      const kit_test::DecodedJpeg expected = kit_test::decode_jpeg(jpeg);
      write_all(path("busy.jpg"), jpeg);
      ASSERT_TRUE(open_picture(path("busy.jpg"))) << width;
      ASSERT_EQ(g_input_picture->width, width);
      ASSERT_EQ(g_input_picture->height, height);
      int wrong = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const uint8_t* e = expected.samples.data() + (static_cast<size_t>(y) * width + x) * components;
          const Rgb want = components == 3 ? Rgb{e[0], e[1], e[2]} : Rgb{e[0], e[0], e[0]};
          const Rgb got = g_input_picture->at(x, y);
          wrong += got.r != want.r || got.g != want.g || got.b != want.b;
        }
      }
      EXPECT_EQ(wrong, 0) << components << " components, width " << width;
    }
  }
}

// Four-component JPEGs hold inks; they show as a viewer shows them. Adobe's
// files (YCCK ones too) store the inks inverted, other files as they are.
TEST_F(Loaders, CmykJpegsShowTheirColours) {
  struct Ink {
    uint8_t c, m, y, k;
    Rgb shown;
  } inks[] = {
      {0, 0, 0, 0, {255, 255, 255}},       {0, 255, 255, 0, {255, 0, 0}},  {0, 0, 0, 255, {0, 0, 0}},
      {0, 0, 0, 128, {127, 127, 127}},    {64, 0, 128, 32, {167, 223, 111}},
  };
  const struct {
    const char* name;
    bool inverted;
    kit_test::JpegForm form;
  } forms[] = {
      {"adobe cmyk", true, {}},
      {"adobe ycck", true, {.ycck = true}},
      {"plain cmyk", false, {.adobe_marker = false}},
      {"progressive adobe cmyk", true, {.progressive = true}},
  };
  // One 16 x 16 block per ink, side by side, so no block bleeds into another's middle.
  const int width = 16 * static_cast<int>(std::size(inks));
  for (const auto& form : forms) {
    std::vector<uint8_t> samples;
    for (int y = 0; y < 16; ++y)
      for (const Ink& ink : inks)
        for (int x = 0; x < 16; ++x)
          for (uint8_t v : {ink.c, ink.m, ink.y, ink.k}) samples.push_back(form.inverted ? 255 - v : v);
    write_all(path("ink.jpg"), kit_test::encode_jpeg(width, 16, 4, samples, 100, form.form));
    ASSERT_TRUE(open_picture(path("ink.jpg"))) << form.name;
    for (size_t i = 0; i < std::size(inks); ++i) {
      const Rgb got = g_input_picture->at(static_cast<int>(16 * i + 8), 8);
      EXPECT_NEAR(got.r, inks[i].shown.r, 3) << form.name << " ink " << i;
      EXPECT_NEAR(got.g, inks[i].shown.g, 3) << form.name << " ink " << i;
      EXPECT_NEAR(got.b, inks[i].shown.b, 3) << form.name << " ink " << i;
    }
  }
}

// Transparency is composed over white in the picture's own values, as viewers
// and browsers show it: 50 % red is (255, 127, 127), not the linear-light
// (255, 186, 186). 16-bit samples without colour information are taken as
// sRGB too, like 8-bit ones.
TEST_F(Loaders, PngTransparencyOverWhite) {
  struct Case {
    const char* name;
    kit_test::PngForm form;
    std::vector<uint8_t> pixel;  // the one sample set, repeated over 3 x 3
    Rgb shown;
  } cases[] = {
      {"half red", {.channels = 4}, {255, 0, 0, 128}, {255, 127, 127}},
      {"almost half red", {.channels = 4}, {255, 0, 0, 127}, {255, 128, 128}},
      {"clear", {.channels = 4}, {10, 20, 30, 0}, {255, 255, 255}},
      {"opaque", {.channels = 4}, {10, 20, 30, 255}, {10, 20, 30}},
      {"rounded to nearest", {.channels = 4}, {1, 0, 0, 128}, {128, 127, 127}},  // 127.502 and 127.498
      {"gray quarter", {.channels = 2}, {0, 64}, {191, 191, 191}},
      {"interlaced half red", {.channels = 4, .interlaced = true}, {255, 0, 0, 128}, {255, 127, 127}},
      {"16-bit half red", {.channels = 4, .bit_depth = 16}, {255, 255, 0, 0, 0, 0, 128, 128}, {255, 127, 127}},
      {"16-bit mid gray", {.channels = 1, .bit_depth = 16}, {128, 128}, {128, 128, 128}},
      {"16-bit rgb", {.channels = 3, .bit_depth = 16, .interlaced = true}, {0x12, 0x12, 0x80, 0x80, 0xFF, 0xFF},
       {18, 128, 255}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> samples;
    for (int i = 0; i < 9; ++i) samples.insert(samples.end(), c.pixel.begin(), c.pixel.end());
    write_all(path("alpha.png"), kit_test::encode_png_form(3, 3, c.form, samples));
    ASSERT_TRUE(open_picture(path("alpha.png"))) << c.name;
    EXPECT_EQ(g_input_picture->at(1, 1), c.shown) << c.name << ": " << int(g_input_picture->at(1, 1).r) << ","
                                                  << int(g_input_picture->at(1, 1).g) << ","
                                                  << int(g_input_picture->at(1, 1).b);
  }
}

}  // namespace
}  // namespace dravik::test
