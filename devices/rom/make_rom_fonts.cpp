// Turns GNU Unifont's glyph list (unifont.hex) into the two font files of the
// demos' ROM: 256 glyphs of 8 x 16 for the single-byte codes, and one 16 x 16
// glyph for every GB2312 position, 94 per zone from zone 0xA1 to zone 0xF7.
//
// usage: make_rom_fonts UNIFONT.hex OUT_FOLDER
// writes OUT_FOLDER/ascii.fnt (4096 bytes) and OUT_FOLDER/hanzi.fnt (261696 bytes).
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFirstZone = 0xA1;
constexpr int kLastZone = 0xF7;
constexpr int kPositions = 94;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Code point -> glyph bytes (16 for 8 x 16, 32 for 16 x 16).
std::map<unsigned, std::vector<unsigned char>> read_unifont(const char* path) {
  std::map<unsigned, std::vector<unsigned char>> glyphs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    unsigned code = static_cast<unsigned>(std::stoul(line.substr(0, colon), nullptr, 16));
    std::string hex = line.substr(colon + 1);
    while (!hex.empty() && (hex.back() == '\r' || hex.back() == ' ')) hex.pop_back();
    if (hex.size() != 32 && hex.size() != 64) continue;
    std::vector<unsigned char> bytes(hex.size() / 2);
    bool good = true;
    for (size_t i = 0; i < bytes.size(); ++i) {
      int hi = hex_value(hex[2 * i]), lo = hex_value(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) good = false;
      bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    if (good) glyphs[code] = bytes;
  }
  return glyphs;
}

// The Unicode code point of a two-byte GB2312 character, or 0 for an unused position.
unsigned gb2312_to_unicode(iconv_t cd, unsigned char b1, unsigned char b2) {
  char in[2] = {static_cast<char>(b1), static_cast<char>(b2)};
  unsigned char out[8] = {};
  char* src = in;
  char* dst = reinterpret_cast<char*>(out);
  size_t src_left = 2, dst_left = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || dst_left != 4) return 0;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<unsigned>(out[3]) << 24);
}

bool write_file(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_rom_fonts UNIFONT.hex OUT_FOLDER\n";
    return 2;
  }
  auto glyphs = read_unifont(argv[1]);
  if (glyphs.empty()) {
    std::cerr << "make_rom_fonts: no glyphs read from " << argv[1] << "\n";
    return 1;
  }

  // Single-byte codes: Unifont's 8 x 16 glyph of the same code point, blank otherwise.
  std::vector<unsigned char> ascii(256 * 16, 0);
  for (unsigned code = 0; code < 256; ++code) {
    auto it = glyphs.find(code);
    if (it != glyphs.end() && it->second.size() == 16) std::memcpy(&ascii[code * 16], it->second.data(), 16);
  }

  iconv_t cd = iconv_open("UTF-32LE", "GB2312");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::cerr << "make_rom_fonts: iconv has no GB2312\n";
    return 1;
  }
  const int zones = kLastZone - kFirstZone + 1;
  std::vector<unsigned char> hanzi(static_cast<size_t>(zones) * kPositions * 32, 0);
  int filled = 0;
  for (int zone = 0; zone < zones; ++zone) {
    for (int pos = 0; pos < kPositions; ++pos) {
      unsigned cp = gb2312_to_unicode(cd, static_cast<unsigned char>(kFirstZone + zone),
                                      static_cast<unsigned char>(0xA1 + pos));
      if (cp == 0) continue;
      auto it = glyphs.find(cp);
      if (it == glyphs.end()) continue;
      unsigned char* out = &hanzi[(static_cast<size_t>(zone) * kPositions + pos) * 32];
      if (it->second.size() == 32) {
        std::memcpy(out, it->second.data(), 32);
      } else {  // a narrow glyph sits in the left half
        for (int row = 0; row < 16; ++row) out[2 * row] = it->second[row];
      }
      ++filled;
    }
  }
  iconv_close(cd);

  const std::string folder = argv[2];
  if (!write_file(folder + "/ascii.fnt", ascii) || !write_file(folder + "/hanzi.fnt", hanzi)) {
    std::cerr << "make_rom_fonts: cannot write into " << folder << "\n";
    return 1;
  }
  std::cout << "make_rom_fonts: " << filled << " GB2312 glyphs\n";
  return 0;
}
