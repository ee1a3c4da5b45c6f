#include "platform/base/gbk.h"

#include <cerrno>
#include <iconv.h>

namespace kit {
namespace {

// Runs iconv over the whole input. On an unconvertible or invalid sequence it
// either substitutes '?' and skips one input byte, or gives up.
std::optional<std::string> convert(const char* to, const char* from, const std::string& in,
                                   bool substitute) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  size_t used = 0;
  std::optional<std::string> result;
  for (;;) {
    char* dst = out.data() + used;
    size_t dst_left = out.size() - used;
    size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    used = out.size() - dst_left;
    if (rc != static_cast<size_t>(-1)) {
      // Flush any shift state (none for GBK, but cheap to be correct).
      dst = out.data() + used;
      dst_left = out.size() - used;
      iconv(cd, nullptr, nullptr, &dst, &dst_left);
      used = out.size() - dst_left;
      out.resize(used);
      result = std::move(out);
      break;
    }
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    if (!substitute || src_left == 0) break;
    // EILSEQ or EINVAL: skip one whole UTF-8 character and put a '?'.
    size_t skip = 1;
    while (skip < src_left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
    src += skip;
    src_left -= skip;
    if (used + 1 > out.size()) out.resize(out.size() * 2);
    out[used++] = '?';
  }
  iconv_close(cd);
  return result;
}

}  // namespace

std::string utf8_to_gbk(const std::string& utf8) {
  auto r = convert("GBK", "UTF-8", utf8, true);
  return r ? *r : std::string();
}

std::optional<std::string> gbk_to_utf8(const std::string& gbk) {
  return convert("UTF-8", "GBK", gbk, false);
}

std::string to_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace kit
