// Byte layouts, pixel values, headers and decoding of device images.
#include <random>

#include "test_support.h"
#include "tool/convert/conversion.h"
#include "tool/convert/image_headers.h"
#include "tool/convert/threshold_slider.h"

namespace dravik::test {
namespace {

ConversionSettings settings_for(int mode, int bits) {
  ConversionSettings s = default_settings();
  s.scanMode = static_cast<ScanMode>(mode);
  s.grayBits = static_cast<uint8_t>(bits);
  spread_thresholds(s, thresholds_in_use(bits));
  return s;
}

// At 4 bits two pixels share a byte. Mode 0 packs each row and pads it (1,2 gives 0x12, and 3
// alone gives 0x30). Mode 1 packs each column (1,4 then 7). Mode 2 packs row pairs across the
// columns, then the odd last row. Mode 3 packs column pairs down the rows, then the odd last
// column. For this picture mode 4 gives the same bytes as mode 0.
TEST(ByteLayout, ThreeByThreeAtFourBitsInEveryMode) {
  Picture p = picture_of_values(3, 3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  struct Case {
    int mode;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {0, bytes_of({0x12, 0x30, 0x45, 0x60, 0x78, 0x90})},
      {1, bytes_of({0x14, 0x70, 0x25, 0x80, 0x36, 0x90})},
      {2, bytes_of({0x14, 0x25, 0x36, 0x70, 0x80, 0x90})},
      {3, bytes_of({0x12, 0x45, 0x78, 0x30, 0x60, 0x90})},
      {4, bytes_of({0x12, 0x30, 0x45, 0x60, 0x78, 0x90})},
  };
  for (const auto& c : cases) EXPECT_EQ(convert_to_bytes(p, settings_for(c.mode, 4)), c.bytes) << "mode " << c.mode;
}

// Ten pixels at 1 bit make one full byte and a byte with two bits (0xC0) per row. In modes 1 and 2
// each column's two rows fill the top two bits of its own byte.
TEST(ByteLayout, TenByTwoBlackAtOneBit) {
  Picture p(10, 2);  // all black
  EXPECT_EQ(convert_to_bytes(p, settings_for(0, 1)), bytes_of({0xFF, 0xC0, 0xFF, 0xC0}));
  EXPECT_EQ(convert_to_bytes(p, settings_for(3, 1)), bytes_of({0xFF, 0xFF, 0xC0, 0xC0}));
  EXPECT_EQ(convert_to_bytes(p, settings_for(1, 1)), std::vector<uint8_t>(10, 0xC0));
  EXPECT_EQ(convert_to_bytes(p, settings_for(2, 1)), std::vector<uint8_t>(10, 0xC0));
}

TEST(ByteLayout, TwoByTwoAtEightBits) {
  Picture p = picture_of_values(2, 2, 8, {0xE0, 0x1C, 0x03, 0xFF});
  // At 8 bits a byte holds one pixel, so modes 0 and 2 give row order and modes 1 and 3 give
  // column order.
  for (int mode : {0, 2}) EXPECT_EQ(convert_to_bytes(p, settings_for(mode, 8)), bytes_of({0xE0, 0x1C, 0x03, 0xFF}));
  for (int mode : {1, 3}) EXPECT_EQ(convert_to_bytes(p, settings_for(mode, 8)), bytes_of({0xE0, 0x03, 0x1C, 0xFF}));
}

TEST(PixelValue, RgbThreeThreeTwo) {
  // 100>>5 = 3, 150>>5 = 4 and 200>>6 = 3 give 011 100 11, which is 0x73.
  EXPECT_EQ(rgb332_value({100, 150, 200}), 0x73);
  EXPECT_EQ(rgb332_value({255, 0, 0}), 0xE0);
  EXPECT_EQ(rgb332_value({0, 0, 255}), 0x03);
}

TEST(PixelValue, FirstComparisonIncludesEquality) {
  ConversionSettings s = settings_for(0, 2);  // 195, 390, 585
  // The sum equal to the first threshold still counts as darkest (3). The later thresholds need a
  // sum strictly below them, so 390 falls to 1 and 585 to 0.
  EXPECT_EQ(gray_value(195, 2, s.thresholds), 3);
  EXPECT_EQ(gray_value(196, 2, s.thresholds), 2);
  EXPECT_EQ(gray_value(389, 2, s.thresholds), 2);
  EXPECT_EQ(gray_value(390, 2, s.thresholds), 1);  // S == T2 is not below T2
  EXPECT_EQ(gray_value(585, 2, s.thresholds), 0);
  ConversionSettings one = settings_for(0, 1);
  EXPECT_EQ(gray_value(392, 1, one.thresholds), 1);
  EXPECT_EQ(gray_value(393, 1, one.thresholds), 0);
}

TEST(Thresholds, DefaultsAndThumbLayout) {
  EXPECT_EQ(default_settings().thresholds[0], 392);
  ConversionSettings s = settings_for(0, 2);
  EXPECT_EQ((std::vector<int32_t>(s.thresholds.begin(), s.thresholds.begin() + 3)), (std::vector<int32_t>{195, 390, 585}));
  s = settings_for(0, 4);
  const std::vector<int32_t> four{48, 97, 146, 195, 243, 292, 341, 390, 438, 487, 536, 585, 634, 682, 731};
  EXPECT_EQ(std::vector<int32_t>(s.thresholds.begin(), s.thresholds.end()), four);
  // The slider ends map 262 to 0 and 560 to 765. The thumbs of more thresholds sit between these
  // positions.
  EXPECT_EQ(thumb_positions(1)[0], 415);
  auto three = thumb_positions(3);
  EXPECT_EQ((std::vector<int>{three[0], three[1], three[2]}), (std::vector<int>{338, 414, 490}));
  auto fifteen = thumb_positions(15);
  EXPECT_EQ(fifteen[0], 281);
  EXPECT_EQ(fifteen[14], 547);
  EXPECT_EQ(threshold_from_position(262), 0);
  EXPECT_EQ(threshold_from_position(560), 765);
}

// The table's facts agree with the byte orders: the data size is what the slots
// reach, and a byte's pixels share a column exactly when the table says so.
TEST(ScanModes, TableAgreesWithTheLayouts) {
  // An 11 x 7 picture leaves partial bytes in both directions at every depth below 8, so rounding
  // in device_data_size is checked against the highest slot any pixel reaches.
  for (const ScanModeTraits& traits : kScanModes) {
    for (unsigned bits : {1u, 2u, 4u, 8u}) {
      const uint32_t w = 11, h = 7;
      uint32_t reach = 0;
      for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) reach = std::max(reach, pixel_slot(traits.mode, bits, w, h, x, y).offset + 1);
      EXPECT_EQ(device_data_size(traits.mode, static_cast<uint8_t>(bits), w, h), reach)
          << int(traits.mode) << "/" << bits;
      if (bits < 8) {
        // Pixels (0,0) and (0,1) sharing a byte means bytes run down a column.
        const bool shares_column =
            pixel_slot(traits.mode, bits, w, h, 0, 1).offset == pixel_slot(traits.mode, bits, w, h, 0, 0).offset;
        EXPECT_EQ(shares_column, traits.slot_from_row) << int(traits.mode) << "/" << bits;
      }
    }
  }
  // scan_mode_traits drops the 0x80 mark before the lookup, and a value past the table falls back
  // to the horizontal layout.
  EXPECT_EQ(&scan_mode_traits(0x80 | ScanVertical), &kScanModes[ScanVertical]);  // the reverse mark is no mode
  EXPECT_EQ(scan_mode_traits(9).layout, ScanHorizontal);                        // nor is a value past the table
}

TEST(DataSize, ByModeAndDepth) {
  // In modes 0, 3 and 4, 10 pixels at 1 bit take 2 bytes per row, and 9 rows make 18 bytes. Modes
  // 1 and 2 take ceil(9/8) = 2 bytes per column, and 10 columns make 20.
  EXPECT_EQ(device_data_size(0, 1, 10, 9), 18u);
  EXPECT_EQ(device_data_size(3, 1, 10, 9), 18u);
  EXPECT_EQ(device_data_size(1, 1, 10, 9), 20u);
  EXPECT_EQ(device_data_size(2, 1, 10, 9), 20u);
  EXPECT_EQ(device_data_size(0x81, 1, 10, 9), 20u);  // the mirror mark is ignored
  EXPECT_EQ(device_data_size(4, 1, 10, 9), 18u);
  for (int mode = 0; mode <= 4; ++mode) EXPECT_EQ(device_data_size(mode, 8, 800, 800), 640000u);
}

TEST(Headers, DataheadAndNucleusOfTheExample) {
  DATAHEAD h;
  h.scanMode = 2;
  h.grayBits = 4;
  h.width = 3;
  h.height = 3;
  auto d = encode_datahead(h);
  EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.end()), bytes_of({2, 4, 3, 0, 3, 0}));
  auto n = encode_nucleus_header(make_nucleus_header(3, 3, 4));
  // The 12-byte header holds width 3, height 3, a zero reserved field, 2 bytes per row (3 pixels
  // at 4 bits), depth 4 and one plane, each as a 16-bit little-endian value.
  EXPECT_EQ(std::vector<uint8_t>(n.begin(), n.end()), bytes_of({3, 0, 3, 0, 0, 0, 2, 0, 4, 0, 1, 0}));
  EXPECT_TRUE(is_valid_nucleus_header(n.data()));
}

TEST(Headers, Validation) {
  struct Case {
    std::vector<uint8_t> bytes;
    bool valid;
  } dataheads[] = {
      {bytes_of({0x83, 1, 10, 0, 10, 0}), true},   // mode 3, mirrored
      {bytes_of({0x04, 1, 10, 0, 10, 0}), false},  // mode 4 has its own header
      {bytes_of({0x84, 1, 10, 0, 10, 0}), false},
      {bytes_of({0, 3, 10, 0, 10, 0}), false},     // depth 3
      {bytes_of({0, 8, 0x20, 3, 0x20, 3}), true},  // 800 x 800
      {bytes_of({0, 8, 0x21, 3, 1, 0}), false},    // 801 wide
  };
  // Mode 4 is refused in this header with or without the mark. Widths go up to 800 (0x0320), so
  // 801 (0x0321) fails.
  for (const auto& c : dataheads) EXPECT_EQ(is_valid_datahead(c.bytes.data()), c.valid);

  struct NCase {
    std::vector<uint8_t> bytes;
    bool valid;
  } nucleus[] = {
      {bytes_of({10, 0, 2, 0, 0, 0, 2, 0, 1, 0, 1, 0}), true},
      {bytes_of({10, 0, 2, 0, 0, 0, 1, 0, 1, 0, 1, 0}), false},       // bytes per row wrong
      {bytes_of({10, 0, 2, 0, 1, 0, 2, 0, 1, 0, 1, 0}), false},       // reserved byte set
      {bytes_of({10, 0, 2, 0, 0, 0, 2, 0, 1, 0, 2, 0}), false},       // two planes
      {bytes_of({0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 1, 0, 1, 0}), false},  // width -1
      {bytes_of({0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 1, 0}), true},         // 0 x 0 is a valid header
  };
  // The checks cover bytes per row matching width and depth, a zero reserved field and exactly one
  // plane.
  for (const auto& c : nucleus) EXPECT_EQ(is_valid_nucleus_header(c.bytes.data()), c.valid);
}

TEST(Mirror, BytesAndTwice) {
  auto b = bytes_of({0xA0, 0x01, 0x5C});
  // Each byte's bit order is reversed: 0xA0 (10100000) becomes 0x05 and 0x5C (01011100) becomes
  // 0x3A. A second pass restores the bytes.
  mirror_bits(b.data(), b.size());
  EXPECT_EQ(b, bytes_of({0x05, 0x80, 0x3A}));
  mirror_bits(b.data(), b.size());
  EXPECT_EQ(b, bytes_of({0xA0, 0x01, 0x5C}));
}

TEST(DeviceColors, TableByDepth) {
  // Larger values are darker: 2 bits step by 85 and 4 bits by 17. At 8 bits a full three-bit field
  // gives 252 and a full two-bit field gives 255.
  EXPECT_EQ(device_value_color(1, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(device_value_color(1, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(device_value_color(2, 1), (Rgb{170, 170, 170}));
  EXPECT_EQ(device_value_color(2, 2), (Rgb{85, 85, 85}));
  EXPECT_EQ(device_value_color(4, 15), (Rgb{0, 0, 0}));
  EXPECT_EQ(device_value_color(4, 1), (Rgb{238, 238, 238}));
  EXPECT_EQ(device_value_color(8, 0xFF), (Rgb{252, 252, 255}));
  EXPECT_EQ(device_value_color(8, 0xE0), (Rgb{252, 0, 0}));
}

// Decoding device data and converting the picture again gives the same bytes,
// at every depth and in every mode, also for sizes with partial bytes.
TEST(RoundTrip, DecodeThenConvertAtEveryDepthAndMode) {
  // A fixed seed keeps the random pictures the same on every run. 13 x 11 leaves partial bytes at
  // every depth.
  std::mt19937 rng(7);
  for (int bits : {1, 2, 4, 8}) {
    for (int mode = 0; mode <= 4; ++mode) {
      const int w = 13, h = 11;
      std::vector<unsigned> values(w * h);
      for (auto& v : values) v = rng() % (1u << bits);
      ConversionSettings s = settings_for(mode, bits);
      std::vector<uint8_t> data = convert_to_bytes(picture_of_values(w, h, bits, values), s);

      Picture decoded(w, h);
      PixelTarget target = PixelTarget::of(decoded);
      decode_device_image(target, 0, 0, w, h, data.data(), static_cast<uint8_t>(mode), static_cast<uint8_t>(bits));
      // Converting again gives the same bytes only if each decoded colour falls back into the band
      // of its value under the spread thresholds.
      EXPECT_EQ(convert_to_bytes(decoded, s), data) << bits << " bits, mode " << mode;
      for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(decoded.at(i % w, i / w), device_value_color(bits, values[i])) << bits << "/" << mode << " px " << i;
    }
  }
}

TEST(Conversion, PadBitsStayZeroAfterChangingMode) {
  Picture black(10, 9);
  ConversionSettings s = settings_for(2, 1);
  g_input_picture = black;
  g_settings = s;
  // Converting works on the shared globals: g_input_picture and g_settings go in, and
  // g_device_image and g_output_dirty come out.
  convert_picture();
  g_settings.scanMode = ScanHorizontal;
  convert_picture();
  // Each row: one full byte and one byte with only its top two bits in use.
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(g_device_image.data[row * 2], 0xFF);
    EXPECT_EQ(g_device_image.data[row * 2 + 1], 0xC0);
  }
  // Mode 2 filled 20 bytes, so a zero at byte 18 after the mode 0 conversion shows the buffer is
  // cleared, not only overwritten.
  EXPECT_EQ(g_device_image.data[18], 0);  // nothing beyond the data
  EXPECT_TRUE(g_output_dirty);
  // Resetting the global picture keeps it from reaching later tests.
  g_input_picture.reset();
}

// The value-based conversion: the image carries its size and the data, and a
// picture it cannot convert gives an empty image instead of touching anything.
TEST(Conversion, ValueGivesTheImageWithItsSize) {
  const Picture picture = picture_of_values(3, 3, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  const ConversionSettings settings = settings_for(2, 4);
  const DeviceImage image = convert(picture, settings);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 3);
  const std::vector<uint8_t> bytes = convert_to_bytes(picture, settings);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image.data.begin()));
  // Past the converted bytes the image's data must hold only zeros.
  EXPECT_TRUE(std::all_of(image.data.begin() + bytes.size(), image.data.end(), [](uint8_t b) { return b == 0; }));

  Picture size_only;  // a loader's answer for a picture too large: its size, no pixels
  size_only.width = 900;
  size_only.height = 10;
  // A side over 800, a size without pixels, and an empty picture must each give a 0 x 0 image.
  for (const Picture& refused : {Picture(801, 1), Picture(1, 801), size_only, Picture()}) {
    const DeviceImage none = convert(refused, settings);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
  }
}

TEST(Decode, ClipsToTheTarget) {
  std::vector<uint8_t> data(4, 0xFF);  // 4 x 8 black at 1 bit, mode 2 ... any mode
  Picture target_picture(3, 3);
  for (auto& b : target_picture.rgb) b = 7;
  PixelTarget target = PixelTarget::of(target_picture);
  // At 1 bit a 4 x 8 image is 4 bytes in every mode, so all 0xFF is black everywhere. Drawn at (1,
  // -2), its first two rows fall above the target and its right column falls past it.
  decode_device_image(target, 1, -2, 4, 8, data.data(), 2, 1);
  EXPECT_EQ(target_picture.at(0, 0), (Rgb{7, 7, 7}));  // left of the drawing
  EXPECT_EQ(target_picture.at(1, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(target_picture.at(2, 2), (Rgb{0, 0, 0}));
}

TEST(Decode, IntoThirtyTwoBitTarget) {
  std::vector<uint32_t> words(4, 0);
  PixelTarget target{reinterpret_cast<uint8_t*>(words.data()), 2, 2, 8, PixelTarget::Xrgb32};
  const uint8_t data[] = {0xE0, 0x03, 0x1C, 0xFF};
  decode_device_image(target, 0, 0, 2, 2, data, 0, 8);
  // Each 32-bit word carries 0xFF in its top byte and then red, green and blue: 0xE0 gives red
  // 252, 0x03 gives blue 255, and pixel (0,1) is 0x1C, which gives green 252.
  EXPECT_EQ(words[0], 0xFFFC0000u);
  EXPECT_EQ(words[1], 0xFF0000FFu);
  EXPECT_EQ(words[2], 0xFF00FC00u);
}

}  // namespace
}  // namespace dravik::test
