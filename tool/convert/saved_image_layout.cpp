/*
 * Works out how a device image is saved from the conversion settings: the header fields, the bytes
 * that go before the data, the data size, and whether 1-bit data goes out bit-mirrored.
 */
#include "tool/convert/saved_image_layout.h"

namespace dravik {

SavedImageLayout saved_image_layout(const DeviceImage& image, const ConversionSettings& s) {
  SavedImageLayout layout;
  const bool nucleus = s.scanMode == ScanNucleus;
  layout.mirrored = s.reverseBits && s.grayBits == 1;
  layout.head.scanMode = s.scanMode;
  layout.head.grayBits = s.grayBits;
  layout.head.width = image.width;
  layout.head.height = image.height;
  // The size is computed from the unmarked mode, before bit 7 is set.
  layout.data_size = device_data_size(layout.head.scanMode, layout.head.grayBits, image.width, image.height);
  if (layout.mirrored && !nucleus) layout.head.scanMode |= 0x80;

  if (nucleus) {
    const auto n = encode_nucleus_header(make_nucleus_header(image.width, image.height, s.grayBits));
    layout.leading.assign(n.begin(), n.end());
  } else if (s.writeHeader) {
    const auto h = encode_datahead(layout.head);
    layout.leading.assign(h.begin(), h.end());
  }
  return layout;
}

}  // namespace dravik
