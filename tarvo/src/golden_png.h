// Golden pictures as PNG files: the Qt edge of golden.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tarvo/src/golden.h"

namespace tarvo::detail {

// Reads a PNG (or any picture Qt reads) as 0x00RRGGBB pixels; false when the
// file is missing or unreadable.
bool ReadPicture(const std::string& path, TarvoPicture& picture);

// The picture as the bytes of a PNG file; false for an empty or inconsistent
// picture or when Qt cannot encode it.
bool EncodePng(const TarvoPicture& picture, std::vector<uint8_t>& png);

// Writes a PNG through a temporary file beside it, so that a failed write
// (full disk, no permission) leaves any old file whole; false on failure.
bool WritePicture(const std::string& path, const TarvoPicture& picture);

}  // namespace tarvo::detail
