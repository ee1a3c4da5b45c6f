// Golden pictures as PNG files: the Qt edge of golden.h.
#pragma once
#include <string>

#include "tarvo/src/golden.h"

// Reads a PNG (or any picture Qt reads) as 0x00RRGGBB pixels; false when the
// file is missing or unreadable.
bool Tarvo_ReadPicture(const std::string& path, TarvoPicture& picture);

// Writes a PNG through a temporary file beside it, so that a failed write
// (full disk, no permission) leaves any old file whole; false on failure.
bool Tarvo_WritePicture(const std::string& path, const TarvoPicture& picture);
