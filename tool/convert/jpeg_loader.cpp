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

std::optional<Picture> load_jpeg_picture(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(kit::open_regular_stream(path));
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
  jpeg_progress_mgr progress{};
  progress.progress_monitor = jpeg_progress;
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxJpegMemory;
  cinfo.progress = &progress;
  jpeg_stdio_src(&cinfo, file.get());
  jpeg_read_header(&cinfo, TRUE);

  // Too large for the tool: its size is enough for the refusal. Checked before
  // decoding starts, which for a progressive file buffers the whole picture.
  if (cinfo.image_width > static_cast<unsigned>(kMaxPictureSide) ||
      cinfo.image_height > static_cast<unsigned>(kMaxPictureSide)) {
    result->emplace();
    (*result)->width = static_cast<int>(cinfo.image_width);
    (*result)->height = static_cast<int>(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    return std::move(*result);
  }
  jpeg_start_decompress(&cinfo);

  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  const int components = cinfo.output_components;
  const bool inverted = cinfo.saw_Adobe_marker;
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
    } else if (components == 4) {
      cmyk_to_rgb(in, out, width, inverted);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return std::move(*result);
}

}  // namespace dravik
