/*
 * Compares RGB pictures with a PNG reference, or with another picture, and on a mismatch writes
 * the actual picture, a difference picture and, when asked, the expected one into a scratch
 * folder, naming them in the failure message. Setting TARVO_UPDATE_GOLDEN writes the actual
 * picture over the reference instead of comparing. Both entry points go through compare; write_png
 * builds each file.
 */
#include "tests/support/golden_picture.h"

#include <cstdlib>
#include <filesystem>

#include <QImage>
#include <QString>

namespace kit_test {
namespace {

// A differing pixel is red, a masked one blue, an equal one the reference's
// pixel faded towards white, as the simulator's difference pictures show them.
constexpr uint32_t kDiffering = 0xFF0000, kMasked = 0x0000FF;

// Each channel becomes 0xC0 plus a quarter of itself, so 0x00 gives 0xC0 and 0xFF gives 0xFF:
// every colour stays in the pale range 0xC0 to 0xFF.
uint32_t faded(uint32_t c) {
  auto fade = [](uint32_t v) { return 0xC0 + (v & 0xFF) / 4; };
  return fade(c >> 16) << 16 | fade(c >> 8) << 8 | fade(c);
}

// Rectangles are half-open: a pixel at left + width or top + height lies outside.
bool masked(int x, int y, const std::vector<PixelRect>& masks) {
  for (const PixelRect& m : masks)
    if (x >= m.left && x < m.left + m.width && y >= m.top && y < m.top + m.height) return true;
  return false;
}

// For example "golden/menu.png" gives "menu", used as the base name of the scratch files.
std::string stem_of(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// Compares; on a mismatch saves the actual and difference pictures (and the
// expected one when asked) and says where.
::testing::AssertionResult compare(const RgbPicture& actual, const RgbPicture& expected, const std::string& what,
                                   const std::string& name, const std::string& folder,
                                   const std::vector<PixelRect>& masks, bool save_expected) {
  const std::string base = (std::filesystem::path(folder) / name).string();
  long differing = 0;
  RgbPicture diff;
  // A picture of zero width or height, such as an empty one, is treated like a size mismatch, so
  // it never passes.
  const bool same_size = actual.width == expected.width && actual.height == expected.height &&
                         actual.width > 0 && actual.height > 0;
  if (same_size) {
    diff.width = actual.width;
    diff.height = actual.height;
    for (int y = 0; y < actual.height; ++y)
      for (int x = 0; x < actual.width; ++x) {
        uint32_t shown = faded(expected.at(x, y));
        // A masked pixel shows blue and is not counted, even where it differs.
        if (masked(x, y, masks)) shown = kMasked;
        else if (actual.at(x, y) != expected.at(x, y)) shown = kDiffering, ++differing;
        diff.pixels.push_back(shown);
      }
    // A match returns before any file is written.
    if (differing == 0) return ::testing::AssertionSuccess();
  }
  auto failure = ::testing::AssertionFailure();
  if (same_size) failure << differing << " pixels differ from " << what;
  else
    failure << "the picture is " << actual.width << " x " << actual.height << ", " << what << " "
            << expected.width << " x " << expected.height;
  if (write_png(actual, base + ".actual.png")) failure << "; actual picture in " << base << ".actual.png";
  // A difference picture is written only when the sizes agree, since only then is one built.
  if (same_size && write_png(diff, base + ".diff.png")) failure << "; difference in " << base << ".diff.png";
  if (save_expected && write_png(expected, base + ".expected.png"))
    failure << "; expected picture in " << base << ".expected.png";
  return failure;
}

}  // namespace

bool updating_golden() {
  const char* update = std::getenv("TARVO_UPDATE_GOLDEN");
  // Unset, empty and "0" all mean no update; any other value, such as "1", turns it on.
  return update != nullptr && *update != 0 && std::string(update) != "0";
}

bool write_png(const RgbPicture& picture, const std::string& path) {
  // Refuses empty pictures rather than creating an image of no size.
  if (picture.width <= 0 || picture.height <= 0) return false;
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, 0xFF000000u | picture.at(x, y));
  return image.save(QString::fromStdString(path), "PNG");
}

::testing::AssertionResult matches_golden(const RgbPicture& actual, const std::string& reference,
                                          const std::string& scratch_folder, const std::vector<PixelRect>& masks) {
  // A path not starting with '/' is taken as relative to the source tree.
  const std::string path = reference.starts_with('/') ? reference : std::string(KIT_SOURCE_DIR) + "/" + reference;
  if (updating_golden()) {
    if (!write_png(actual, path)) return ::testing::AssertionFailure() << "cannot write " << path;
    // In update mode the reference is rewritten and the check always passes without comparing.
    return ::testing::AssertionSuccess() << "wrote " << reference;
  }
  return compare(actual, read_png(path), "the reference " + reference, stem_of(reference), scratch_folder, masks,
                 false);
}

::testing::AssertionResult matches_picture(const RgbPicture& actual, const RgbPicture& expected,
                                           const std::string& name, const std::string& scratch_folder,
                                           const std::vector<PixelRect>& masks) {
  // The expected picture is saved too, as it exists in no file of its own.
  return compare(actual, expected, "the expected picture", stem_of(name), scratch_folder, masks, true);
}

}  // namespace kit_test
