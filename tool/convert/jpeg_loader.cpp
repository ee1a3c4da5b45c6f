#include <csetjmp>
#include <cstdio>
#include <memory>

extern "C" {
#include <jpeglib.h>
}

#include "tool/convert/device_image.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"

namespace dravik {
namespace {

struct JpegErrorManager {
  jpeg_error_mgr pub;  // first, so the library's pointer is ours too
  std::jmp_buf jump;
};

// A fatal error: the loader gives up quietly and the next loader gets the file.
[[noreturn]] void jpeg_error_exit(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// A warning (corrupt but decodable data): shown to the user, decoding goes on.
// The library calls this only for the first warning of a file at its default trace level.
void jpeg_output_message(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  interaction().show_message(text, msg::kJpegCaption, MessageIcon::None);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<Picture> load_jpeg_picture(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;

  // Only plain data lives across setjmp: the picture is held through a pointer that
  // is set before the jump point and never changed after it.
  auto result = std::make_unique<std::optional<Picture>>();
  jpeg_decompress_struct cinfo;
  JpegErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpeg_error_exit;
  err.pub.output_message = jpeg_output_message;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return std::nullopt;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file.get());
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);

  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  const int components = cinfo.output_components;
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    // Too large for the tool: its size is enough for the refusal.
    result->emplace();
    (*result)->width = width;
    (*result)->height = height;
    jpeg_destroy_decompress(&cinfo);
    return std::move(*result);
  }
  result->emplace(width, height);
  Picture& picture = **result;

  JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                              cinfo.output_width * cinfo.output_components, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    jpeg_read_scanlines(&cinfo, row, 1);
    const int y = static_cast<int>(cinfo.output_scanline) - 1;
    uint8_t* out = &picture.rgb[static_cast<size_t>(y) * width * 3];
    const JSAMPLE* in = row[0];
    if (components == 3) {
      std::copy(in, in + width * 3, out);
    } else if (components == 1) {
      for (int x = 0; x < width; ++x) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = in[x];
    }
    // Other component counts (CMYK) leave the row black.
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return std::move(*result);
}

}  // namespace dravik
