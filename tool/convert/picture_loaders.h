// The loaders that turn a file into a picture, and the open chain that tries them.
#pragma once
#include <optional>
#include <string>

#include "tool/convert/picture.h"

namespace dravik {

// Content loaders: each recognises its own format whatever the file is called.
// A picture larger than 800 x 800 may come back with its size only (no pixels).
std::optional<Picture> load_bmp_picture(const std::string& path);
std::optional<Picture> load_jpeg_picture(const std::string& path);
std::optional<Picture> load_wbmp_picture(const std::string& path);
std::optional<Picture> load_png_picture(const std::string& path);

// The C image array reader; like load_bpp_file it builds the input picture itself.
bool load_c_picture(const std::string& path);

// The loader chain, the size check and the cleared device image buffer:
// true when an input picture now exists.
bool open_picture(const std::string& path);

// The open command's part after the file dialog: resets the device image size,
// opens, and reports a failure with the tool's message. True on success; the
// caller then converts.
bool open_picture_command(const std::string& path);

}  // namespace dravik
