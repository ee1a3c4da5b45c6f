#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/base/files.h"
#include "tool/convert/device_data_picture.h"
#include "tool/convert/device_image.h"
#include "tool/convert/image_headers.h"
#include "tool/convert/picture_loaders.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"
#include "tool/text/faf_comments.h"

namespace dravik {
namespace {

// The longest image array: a Nucleus header and the largest data.
constexpr size_t kMaxElements = kNucleusHeaderBytes + kDeviceImageBytes;
// A C file larger than this is refused by its size: far beyond any source file
// that holds an image array, and the text is mapped whole (address space, though
// only a few megabytes of it are in memory at any time).
constexpr uint64_t kMaxTextBytes = UINT64_C(256) << 20;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The mapped text, put through the comment pass a piece just ahead of where it
// is read, and given back behind where the search has passed for good: a file
// of hundreds of megabytes costs a few megabytes of memory, not its size.
class CommentFreeText {
 public:
  CommentFreeText(kit::MappedFile& file, size_t length)
      : file_(file), text_(reinterpret_cast<char*>(file.data())), length_(length), pass_(text_, length) {}

  size_t size() const { return length_; }

  // Byte i; the reader goes back at most a byte or two before the last one it asked for.
  char operator[](size_t i) {
    if (i >= pass_.stripped()) {
      strip_through(i + 1);
      passed(i);
    }
    return text_[i];
  }

  // The position of the next c at or after `from`; npos when there is none.
  // Nothing before `from` is read again, nor anything before the c found.
  size_t find(char c, size_t from) {
    while (from < length_) {
      passed(from);
      if (from >= pass_.stripped()) strip_through(from + 1);
      const size_t end = pass_.stripped();
      if (const void* hit = std::memchr(text_ + from, c, end - from))
        return static_cast<size_t>(static_cast<const char*>(hit) - text_);
      from = end;
    }
    return std::string_view::npos;
  }

 private:
  static constexpr size_t kPiece = size_t{1} << 20;

  // Nothing long before `pos` is read again: its pages go back, a piece at a
  // time, keeping the page or so just before it for the reader's look back.
  void passed(size_t pos) {
    constexpr size_t kLookBack = 8192;
    if (pos <= released_ + kPiece + kLookBack) return;
    pos -= kLookBack;
    file_.release(released_, pos - released_);
    released_ = pos;
  }

  void strip_through(size_t end) { pass_.strip_through(std::min(length_, std::max(end, pass_.stripped() + kPiece))); }

  kit::MappedFile& file_;
  char* text_;
  size_t length_;
  FafCommentPass pass_;
  size_t released_ = 0;
};

// The length of the text: up to its first zero byte. Read a piece at a time and
// given back as read, so that only the pages of the text proper come back.
size_t text_length(kit::MappedFile& file) {
  constexpr size_t kPiece = size_t{8} << 20;
  const auto* bytes = file.data();
  for (size_t from = 0; from < file.size(); from += kPiece) {
    const size_t n = std::min(kPiece, file.size() - from);
    if (const void* zero = std::memchr(bytes + from, 0, n))
      return static_cast<size_t>(static_cast<const uint8_t*>(zero) - bytes);
    file.release(from, n);
  }
  return file.size();
}

// Reads one array initialiser after a ']' at `pos`. On success fills `values`,
// sets `close` to the position of its '}' and returns true; otherwise sets `stop`
// to the byte at which reading stopped.
bool read_element_list(CommentFreeText& t, size_t pos, std::vector<uint8_t>& values, size_t& close,
                       size_t& stop) {
  const size_t n = t.size();
  auto skip_blanks = [&](size_t& i) {
    while (i < n && t[i] == ' ') ++i;
  };
  size_t i = pos + 1;
  skip_blanks(i);
  if (i >= n || t[i] != '=') return stop = i, false;
  ++i;
  skip_blanks(i);
  if (i >= n || t[i] != '{') return stop = i, false;
  ++i;
  skip_blanks(i);
  if (i < n && t[i] == '{') ++i;  // one further brace is allowed

  values.clear();
  for (;;) {
    skip_blanks(i);
    if (i >= n || !is_digit(t[i])) return stop = i, false;
    unsigned value = 0;
    if (i + 1 < n && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
      i += 2;
      for (int d; i < n && (d = hex_digit(t[i])) >= 0; ++i)
        value = value > 255 ? value : value * 16 + static_cast<unsigned>(d);
    } else {
      for (; i < n && is_digit(t[i]); ++i)
        value = value > 255 ? value : value * 10 + static_cast<unsigned>(t[i] - '0');
    }
    if (value > 255) return stop = i, false;
    // Longer than any image array: give up on this list rather than grow without bound.
    if (values.size() >= kMaxElements) return stop = i, false;
    values.push_back(static_cast<uint8_t>(value));
    skip_blanks(i);
    if (i < n && t[i] == ',') ++i;
    skip_blanks(i);
    if (i >= n) return stop = i, false;
    if (t[i] == '}') {
      close = i;
      return true;
    }
  }
}

}  // namespace

std::optional<DeviceDataPicture> load_c_picture(const std::string& path) {
  auto size = kit::file_size(path);
  if (!size) return std::nullopt;
  if (*size > kMaxTextBytes) {
    char text[256];
    std::snprintf(text, sizeof text, msg::kTextFileTooLargeFormat, static_cast<int>(kMaxTextBytes >> 20));
    interaction().show_message(text, msg::kToolCaption, MessageIcon::Exclamation);
    return std::nullopt;
  }
  // The text is the file's own bytes, mapped privately where the system can:
  // the comment pass rewrites the view in place, a piece at a time as the search
  // goes, and the file itself never changes.
  kit::MappedFile file(path, kMaxTextBytes);
  if (file.out_of_memory()) {
    interaction().show_message(msg::kOutOfMemory, msg::kToolCaption, MessageIcon::Exclamation);
    return std::nullopt;
  }
  if (!file.ok()) return std::nullopt;
  CommentFreeText text(file, text_length(file));

  std::vector<uint8_t> values;
  values.reserve(1024);
  size_t from = 0;
  for (;;) {
    size_t bracket = text.find(']', from);
    if (bracket == std::string_view::npos) return std::nullopt;
    size_t close = 0, stop = 0;
    if (!read_element_list(text, bracket, values, close, stop)) {
      from = stop + 1;
      continue;
    }
    from = close;  // a list that is not an image: look for the next ']' from its '}'
    if (values.size() <= static_cast<size_t>(kDataHeadBytes)) continue;
    const uint64_t count = values.size();
    if (is_valid_datahead(values.data())) {
      DATAHEAD head = decode_datahead(values.data());
      if (device_data_size(head.scanMode, head.grayBits, head.width, head.height) + uint64_t{kDataHeadBytes} ==
          count) {
        if (auto found = device_data_picture(head, values.data() + kDataHeadBytes)) return found;
        continue;
      }
    }
    if (count >= static_cast<uint64_t>(kNucleusHeaderBytes) && is_valid_nucleus_header(values.data())) {
      DATAHEAD head = nucleus_as_datahead(values.data());
      if (device_data_size(0, head.grayBits, head.width, head.height) + uint64_t{kNucleusHeaderBytes} == count) {
        if (auto found = device_data_picture(head, values.data() + kNucleusHeaderBytes)) return found;
      }
    }
  }
}

}  // namespace dravik
