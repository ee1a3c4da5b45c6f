#include "tool/convert/convert_file.h"

#include "tool/convert/conversion.h"
#include "tool/convert/picture_loaders.h"

namespace dravik {
namespace {

// Packs each row into the image as the decoder delivers it.
class PackRows final : public JpegRowSink {
 public:
  PackRows(DeviceImage& image, const ConversionSettings& settings) : image_(image), settings_(settings) {}

  void begin(int width, int height) override {
    image_.width = static_cast<uint16_t>(width);
    image_.height = static_cast<uint16_t>(height);
    rows_.emplace(settings_, width, height, image_.data.data());
  }
  void row(int y, const uint8_t* rgb) override { rows_->pack_row(y, rgb); }

 private:
  DeviceImage& image_;
  const ConversionSettings& settings_;
  std::optional<RowPacker> rows_;
};

}  // namespace

std::optional<DeviceImage> read_converted_picture(const std::string& path, const ConversionSettings& settings) {
  DeviceImage image;  // zero: the rows are packed straight into it
  PackRows rows(image, settings);
  switch (decode_jpeg_rows(path, rows).outcome) {
    case JpegRows::Decoded:
      return image;
    case JpegRows::TooLarge:
      refuse_oversized_picture();
      return std::nullopt;
    case JpegRows::NotRead:
      break;
  }
  // Not a JPEG, or one that failed part way: the other loaders, on a clean image.
  const PictureFile file = read_picture_file(path, Loaders::AllButJpeg);
  if (!file.picture) return std::nullopt;
  return convert(*file.picture, settings);
}

}  // namespace dravik
