// The loaders that turn a file into a picture, and the open chain that tries them.
#pragma once
#include <optional>
#include <string>

#include "tool/convert/device_data_picture.h"
#include "tool/convert/picture.h"

namespace dravik {

// Content loaders: each recognises its own format whatever the file is called.
// A picture larger than 800 x 800 may come back with its size only (no pixels).
std::optional<Picture> load_bmp_picture(const std::string& path);
std::optional<Picture> load_jpeg_picture(const std::string& path);
std::optional<Picture> load_wbmp_picture(const std::string& path);
std::optional<Picture> load_png_picture(const std::string& path);

// The C image array reader: like load_bpp_file, the picture, data and header mark
// of the first image array in the text; nothing when there is none.
std::optional<DeviceDataPicture> load_c_picture(const std::string& path);

// What opening a file gives: the picture, and the reverse-bits mark of a binary
// image file's or C array's header. The mark is there whenever such a header was
// read, even when its picture is then refused as too large.
struct PictureFile {
  std::optional<Picture> picture;
  std::optional<bool> reverseBits;
};

// The loader chain and the size check: a picture larger than 800 x 800 is refused
// with the tool's message. No picture when no loader recognises the file.
PictureFile read_picture_file(const std::string& path);

}  // namespace dravik
