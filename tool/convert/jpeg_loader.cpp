#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

#include "platform/base/files.h"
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

// What one JPEG may cost. The memory cap stops libjpeg from buffering more
// than the largest picture needs (a progressive 800 x 800 file of four
// components holds about 5 MB of coefficients); anything beyond it is a fatal
// error, as the library has no backing store. The scan cap stops files that
// repeat scans, each a full pass over the picture for a few bytes of file.
constexpr long kMaxJpegMemory = 32L << 20;
constexpr int kMaxJpegScans = 300;

// Called by the library as decoding goes on: refuses a file past its scan cap.
void jpeg_progress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) {
    cinfo->err->msg_code = JERR_BAD_PROGRESSION;  // never shown: the loader refuses quietly
    (*cinfo->err->error_exit)(cinfo);
  }
}

// Four components are inks (CMYK; YCCK arrives converted to CMYK). Adobe's
// files store them inverted (255 = no ink), others as they are; either way an
// ink's share of white is what is left of it, times what the black leaves.
void cmyk_to_rgb(const JSAMPLE* in, uint8_t* out, int width, bool inverted) {
  for (int x = 0; x < width; ++x, in += 4, out += 3) {
    const unsigned k = inverted ? in[3] : 255u - in[3];
    for (int i = 0; i < 3; ++i) {
      const unsigned left = inverted ? in[i] : 255u - in[i];
      out[i] = static_cast<uint8_t>((left * k + 127) / 255);
    }
  }
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

JpegRows decode_jpeg_rows(const std::string& path, JpegRowSink& sink) {
  JpegRows result;
  std::unique_ptr<std::FILE, FileCloser> file(kit::open_regular_stream(path));
  if (!file) return result;

  // Only plain data lives across setjmp: the sink is the caller's.
  jpeg_decompress_struct cinfo;
  JpegErrorManager err;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = jpeg_error_exit;
  err.pub.output_message = jpeg_output_message;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return JpegRows{};
  }
  jpeg_progress_mgr progress{};
  progress.progress_monitor = jpeg_progress;
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxJpegMemory;
  cinfo.progress = &progress;
  jpeg_stdio_src(&cinfo, file.get());
  jpeg_read_header(&cinfo, TRUE);

  // The size is told before decoding starts, which for a progressive file
  // buffers the whole picture: a picture too large is refused from it alone.
  result.width = static_cast<int>(cinfo.image_width);  // at most 65535 by the format
  result.height = static_cast<int>(cinfo.image_height);
  if (result.width > kMaxPictureSide || result.height > kMaxPictureSide) {
    jpeg_destroy_decompress(&cinfo);
    result.outcome = JpegRows::TooLarge;
    return result;
  }
  sink.begin(result.width, result.height);
  jpeg_start_decompress(&cinfo);

  const int width = static_cast<int>(cinfo.output_width);
  const int components = cinfo.output_components;
  const bool inverted = cinfo.saw_Adobe_marker;
  auto* common = reinterpret_cast<j_common_ptr>(&cinfo);
  // The decoder's SIMD colour conversion writes a row that starts on a 32-byte
  // boundary with non-temporal stores, which bypass the cache: reading such a
  // row back (as a sink must, where djpeg writing to /dev/null never does)
  // then waits for memory at every line, about 5 % of a whole conversion. A row
  // one byte past the boundary is written with ordinary stores and read from
  // the cache.
  auto* row_memory = static_cast<JSAMPLE*>(
      (*cinfo.mem->alloc_large)(common, JPOOL_IMAGE, cinfo.output_width * components + 1u));
  JSAMPLE* row_start = row_memory + 1;
  JSAMPARRAY row = &row_start;
  // Gray and CMYK rows become R G B triples in a buffer of our own.
  auto* rgb = components == 3
                  ? nullptr
                  : static_cast<uint8_t*>((*cinfo.mem->alloc_large)(common, JPOOL_IMAGE, width * 3u));
  while (cinfo.output_scanline < cinfo.output_height) {
    jpeg_read_scanlines(&cinfo, row, 1);
    const int y = static_cast<int>(cinfo.output_scanline) - 1;
    const JSAMPLE* in = row_start;
    if (components == 3) {
      sink.row(y, in);
      continue;
    }
    if (components == 1) {
      for (int x = 0; x < width; ++x) rgb[3 * x] = rgb[3 * x + 1] = rgb[3 * x + 2] = in[x];
    } else if (components == 4) {
      cmyk_to_rgb(in, rgb, width, inverted);
    }
    sink.row(y, rgb);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  result.outcome = JpegRows::Decoded;
  return result;
}

std::optional<Picture> load_jpeg_picture(const std::string& path) {
  struct ToPicture final : JpegRowSink {
    Picture picture;
    void begin(int width, int height) override { picture = Picture(width, height); }
    void row(int y, const uint8_t* rgb) override {
      const size_t size = static_cast<size_t>(picture.width) * 3;
      std::copy_n(rgb, size, picture.rgb.data() + y * size);
    }
  } sink;
  const JpegRows rows = decode_jpeg_rows(path, sink);
  switch (rows.outcome) {
    case JpegRows::Decoded:
      return std::move(sink.picture);
    case JpegRows::TooLarge: {  // its size alone, for the size check's message
      Picture size_only;
      size_only.width = rows.width;
      size_only.height = rows.height;
      return size_only;
    }
    case JpegRows::NotRead:
      break;
  }
  return std::nullopt;
}

}  // namespace dravik
