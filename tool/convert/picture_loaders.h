// The loaders that turn a file into a picture, and the open chain that tries them.
#pragma once
#include <cstdint>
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

// Where a JPEG's rows go as they are decoded.
class JpegRowSink {
 public:
  // The picture's size, from the file's header, before any decoding; at most 800 x 800.
  virtual void begin(int width, int height) = 0;
  // Row y of width R G B triples, top to bottom.
  virtual void row(int y, const uint8_t* rgb) = 0;

 protected:
  ~JpegRowSink() = default;
};
struct JpegRows {
  enum Outcome {
    NotRead,   // not a JPEG, or one that failed part way (some rows may have gone out)
    TooLarge,  // over 800 x 800 by its header: never decoded, the sink never begun
    Decoded,   // every row went out
  };
  Outcome outcome = NotRead;
  int width = 0, height = 0;  // the header's size, once it was read
};
// Decodes a JPEG a row at a time: a caller that turns rows into something
// else as they come needs no picture of the full size. The size limit is
// checked here, from the header alone, for every sink.
JpegRows decode_jpeg_rows(const std::string& path, JpegRowSink& sink);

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

// Which loaders the chain tries. A caller that decoded a JPEG's rows itself
// leaves the JPEG loader out, so that a file that failed part way is not
// decoded twice. (No file is both a JPEG and a bitmap, a WBMP or a PNG: their
// first bytes differ, so leaving one out changes no other loader's answer.)
enum class Loaders { All, AllButJpeg };

// The loader chain and the size check: a picture larger than 800 x 800 is refused
// with the tool's message. No picture when no loader recognises the file.
PictureFile read_picture_file(const std::string& path, Loaders loaders = Loaders::All);

// The size check's message, for a picture refused as larger than 800 x 800.
void refuse_oversized_picture();

}  // namespace dravik
