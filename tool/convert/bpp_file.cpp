#include "tool/convert/bpp_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/base/files.h"
#include "tool/convert/image_headers.h"
#include "tool/convert/saved_image_layout.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {

SaveResult save_bpp_file(const std::string& path, const DeviceImage& image, const ConversionSettings& s) {
  const SavedImageLayout layout = saved_image_layout(image, s);
  const uint32_t size = layout.data_size;

  if (kit::file_exists(path) &&
      !interaction().ask_ok_cancel(msg::kOverwrite, msg::kToolCaption, MessageIcon::Question))
    return SaveResult::Declined;

  // Written from the image itself; the image in memory stays unmirrored, so
  // mirrored data goes out a piece at a time through a small copy.
  kit::AtomicFile file(path);
  file.write(layout.leading.data(), layout.leading.size());
  if (!layout.mirrored) {
    file.write(image.data.data(), size);
  } else {
    std::array<uint8_t, 16384> piece;
    for (uint32_t from = 0; from < size && file.ok(); from += piece.size()) {
      const uint32_t n = std::min<uint32_t>(piece.size(), size - from);
      std::copy_n(image.data.data() + from, n, piece.data());
      mirror_bits(piece.data(), n);
      file.write(piece.data(), n);
    }
  }
  if (const kit::WriteResult written = file.commit(); !written) {
    errno = written.error;  // for the callers that report errno
    return SaveResult::Failed;
  }

  if (s.scanMode != ScanNucleus && !s.writeHeader) {
    const auto h = encode_datahead(layout.head);
    if (!kit::write_file_atomic(side_file_path(path), h.data(), h.size()))
      return SaveResult::SideFileFailed;
  }
  return SaveResult::Written;
}

std::optional<DeviceDataPicture> load_bpp_file(const std::string& path) {
  // Larger than any header plus the largest image cannot be ours; do not read it whole.
  auto size = kit::file_size(path);
  if (!size || *size == 0 || *size > kDeviceImageBytes + kNucleusHeaderBytes) return std::nullopt;
  auto file = kit::read_file(path, kDeviceImageBytes + kNucleusHeaderBytes);
  if (!file || file->empty()) return std::nullopt;
  const std::vector<uint8_t>& bytes = *file;
  const uint64_t f = bytes.size();

  auto data_size = [](const DATAHEAD& h) {
    return uint64_t{device_data_size(h.scanMode, h.grayBits, h.width, h.height)};
  };

  if (f >= static_cast<uint64_t>(kDataHeadBytes) && is_valid_datahead(bytes.data())) {
    DATAHEAD head = decode_datahead(bytes.data());
    if (data_size(head) + kDataHeadBytes == f) return device_data_picture(head, bytes.data() + kDataHeadBytes);
  } else {
    // Raw data: the header sits in the side file. Raw data of 6 bytes or fewer is
    // read too, so that every raw file the tool writes opens again.
    auto side = kit::read_file_head(side_file_path(path), kDataHeadBytes);
    if (side && side->size() == static_cast<size_t>(kDataHeadBytes) && is_valid_datahead(side->data())) {
      DATAHEAD head = decode_datahead(side->data());
      if (data_size(head) == f) return device_data_picture(head, bytes.data());
    }
  }

  if (f >= static_cast<uint64_t>(kNucleusHeaderBytes) && is_valid_nucleus_header(bytes.data())) {
    DATAHEAD head = nucleus_as_datahead(bytes.data());
    if (data_size(head) + kNucleusHeaderBytes == f)
      return device_data_picture(head, bytes.data() + kNucleusHeaderBytes);
  }
  return std::nullopt;
}

}  // namespace dravik
