// Opening and converting in one go gives what opening and then converting gives:
// the same image, byte for byte, and the same messages, for every kind of file.
#include <cstdio>

#include "test_support.h"
#include "tests/support/hostile_pictures.h"
#include "tests/support/jpeg_fixture.h"
#include "tool/convert/conversion.h"
#include "tool/convert/convert_file.h"
#include "tool/convert/image_headers.h"
#include "tool/convert/picture_loaders.h"

namespace dravik::test {
namespace {

// A busy picture, so that every threshold and every bit of every layout is used.
std::vector<uint8_t> busy_samples(int w, int h, int components) {
  std::vector<uint8_t> s(static_cast<size_t>(w) * h * components);
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<uint8_t>((i * 37 + i / 7 * 11) ^ (i >> 5));
  return s;
}

struct Outcome {
  std::optional<DeviceImage> image;
  std::vector<RecordingInteraction::Shown> messages;
};

class ConvertFile : public ToolStateTest {
 protected:
  Outcome opened_then_converted(const std::string& file, const ConversionSettings& s) {
    ui.messages.clear();
    Outcome o;
    const PictureFile opened = read_picture_file(file);
    if (opened.picture) o.image = convert(*opened.picture, s);
    o.messages = ui.messages;
    return o;
  }
  Outcome in_one_go(const std::string& file, const ConversionSettings& s) {
    ui.messages.clear();
    Outcome o{read_converted_picture(file, s), {}};
    o.messages = ui.messages;
    return o;
  }
  // Every layout and depth, or (for a file that is refused whatever they are) the defaults.
  void expect_same(const std::string& file, const std::string& what, bool every_setting = true) {
    for (const ScanModeTraits& mode : kScanModes) {
      for (int bits : {1, 2, 4, 8}) {
        if (!every_setting && (mode.mode != ScanHorizontal || bits != 1)) continue;
        ConversionSettings s = default_settings();
        s.scanMode = mode.mode;
        s.grayBits = static_cast<uint8_t>(bits);
        spread_thresholds(s, thresholds_in_use(s.grayBits));
        const std::string where = what + ", mode " + std::to_string(mode.mode) + ", " + std::to_string(bits) + " bits";
        const Outcome want = opened_then_converted(file, s);
        const Outcome got = in_one_go(file, s);
        ASSERT_EQ(got.image.has_value(), want.image.has_value()) << where;
        if (want.image) {
          EXPECT_EQ(got.image->width, want.image->width) << where;
          EXPECT_EQ(got.image->height, want.image->height) << where;
          EXPECT_TRUE(got.image->data == want.image->data) << where;  // the zeros past the data too
        }
        ASSERT_EQ(got.messages.size(), want.messages.size()) << where;
        for (size_t i = 0; i < want.messages.size(); ++i) {
          EXPECT_EQ(got.messages[i].text, want.messages[i].text) << where;
          EXPECT_EQ(got.messages[i].caption, want.messages[i].caption) << where;
        }
      }
    }
  }
};

TEST_F(ConvertFile, JpegsOfEveryCodingAndSize) {
  const struct {
    const char* name;
    int w, h, components;
    kit_test::JpegForm form;
  } cases[] = {
      {"colour, odd size", 37, 23, 3, {}},
      {"gray", 17, 9, 1, {}},
      {"progressive", 40, 41, 3, {.progressive = true}},
      {"arithmetic", 15, 33, 3, {.arithmetic = true}},
      {"inks", 24, 8, 4, {}},
      {"one column", 1, 50, 3, {}},
      {"largest", 800, 800, 3, {}},
  };
  for (const auto& c : cases) {
    write_all(path("in.jpg"), kit_test::encode_jpeg(c.w, c.h, c.components, busy_samples(c.w, c.h, c.components),
                                                    90, c.form));
    expect_same(path("in.jpg"), c.name);
  }
  // Cut short: decoded with a warning, the rest of the picture gray.
  auto cut = kit_test::encode_jpeg(64, 64, 3, busy_samples(64, 64, 3), 90);
  cut.resize(cut.size() * 2 / 3);
  write_all(path("cut.jpg"), cut);
  expect_same(path("cut.jpg"), "cut short");
}

// Files that are refused, or that other loaders read, and the hostile set.
TEST_F(ConvertFile, EveryOtherFileAsTheOpenChainTakesIt) {
  for (const auto& h : kit_test::hostile_pictures()) {
    write_all(path(h.name), h.bytes);
    expect_same(path(h.name), h.name, h.outcome == kit_test::HostileOutcome::Converted);
  }
  write_all(path("empty.jpg"), {});
  expect_same(path("empty.jpg"), "empty");
  write_all(path("text.jpg"), bytes_of({'h', 'e', 'l', 'l', 'o'}));
  expect_same(path("text.jpg"), "not a picture");
}

// A file that starts as a JPEG and fails after its header is raw device data
// here, by its side file: the rows already packed must not stay in the image.
TEST_F(ConvertFile, JpegThatFailsAfterItsHeaderGoesOnDownTheChain) {
  std::vector<uint8_t> failing;
  for (const auto& h : kit_test::hostile_pictures())
    if (h.name == "many-scans.jpg") failing = h.bytes;
  ASSERT_FALSE(failing.empty());
  failing.resize((failing.size() + 799) / 800 * 800, 0x5A);
  const int height = static_cast<int>(failing.size() / 800);
  ASSERT_LE(height, 800);
  write_all(path("data.bpp"), failing);
  const auto head = encode_datahead({.scanMode = 0, .grayBits = 8, .width = 800, .height = static_cast<uint16_t>(height)});
  write_all(path("data.bpp.des"), std::vector<uint8_t>(head.begin(), head.end()));
  const Outcome got = in_one_go(path("data.bpp"), default_settings());
  ASSERT_TRUE(got.image);
  EXPECT_EQ(got.image->width, 800);
  expect_same(path("data.bpp"), "failing JPEG that is raw data", false);
}

}  // namespace
}  // namespace dravik::test
