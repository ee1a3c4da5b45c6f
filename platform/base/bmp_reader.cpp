#include "platform/base/bmp_reader.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/base/files.h"

namespace kit {
namespace {

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitfields = 3;

constexpr uint64_t kFileHeaderSize = 14;
constexpr uint64_t kCoreHeaderSize = 12;
constexpr uint64_t kInfoHeaderSize = 40;
constexpr uint64_t kMaxFileBytes = uint64_t{256} << 20;

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// What the headers say, in one place, after validation.
struct Layout {
  int64_t width = 0;
  int64_t height = 0;        // always positive here
  bool top_down = false;
  int bpp = 0;
  uint32_t compression = kCompressionNone;
  uint64_t size_image = 0;
  uint64_t colors_used = 0;  // as stored; 0 means the full palette for 1/4/8 bits
  bool core = false;         // OS/2 1.x: 3-byte palette entries
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue (16 and 32 bits)
  uint64_t palette_start = 0;     // first byte after the headers and any masks
};

// Reads the info header that starts at file offset 14. Fields a shortened
// OS/2 2.x header leaves out read as 0.
std::optional<Layout> read_layout(const uint8_t* data, uint64_t size) {
  if (size < kFileHeaderSize + 4) return std::nullopt;
  const uint8_t* h = data + kFileHeaderSize;
  const uint64_t header_size = le32(h);
  if (header_size > size - kFileHeaderSize) return std::nullopt;

  Layout l;
  int planes = 0;
  if (header_size == kCoreHeaderSize) {
    l.core = true;
    l.width = le16(h + 4);
    l.height = le16(h + 6);
    planes = le16(h + 8);
    l.bpp = le16(h + 10);
    if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 24) return std::nullopt;
  } else {
    const bool windows = header_size == 40 || header_size == 52 || header_size == 56 ||
                         header_size == 108 || header_size == 124;
    const bool os2 = !windows && header_size >= 16 && header_size <= 64;
    if (!windows && !os2) return std::nullopt;
    auto field32 = [&](uint64_t offset) -> uint32_t {
      return offset + 4 <= header_size ? le32(h + offset) : 0;
    };
    l.width = static_cast<int32_t>(le32(h + 4));
    const int64_t height = static_cast<int32_t>(le32(h + 8));
    planes = le16(h + 12);
    l.bpp = le16(h + 14);
    l.compression = field32(16);
    l.size_image = field32(20);
    l.colors_used = field32(32);
    l.top_down = height < 0;
    l.height = height < 0 ? -height : height;
    // OS/2 2.x uses 3 for Huffman coding and 4 for RLE24; neither is supported.
    if (os2 && l.compression > kCompressionRle4) return std::nullopt;
    if (windows && l.compression == kCompressionBitfields) {
      if (header_size >= 52) {
        for (int i = 0; i < 3; ++i) l.masks[i] = le32(h + 40 + 4 * i);
      } else {
        if (size - kFileHeaderSize - header_size < 12) return std::nullopt;
        const uint8_t* m = h + kInfoHeaderSize;
        for (int i = 0; i < 3; ++i) l.masks[i] = le32(m + 4 * i);
        l.palette_start = 12;  // added to the header end below
      }
    }
  }
  l.palette_start += kFileHeaderSize + header_size;

  // A top-down height of -2^31 has no positive int counterpart.
  if (planes != 1 || l.width <= 0 || l.height == 0 || l.height > INT32_MAX) return std::nullopt;

  switch (l.compression) {
    case kCompressionNone:
      if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
        return std::nullopt;
      if (l.bpp == 16) {
        l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
      } else if (l.bpp == 32) {
        l.masks[0] = 0xFF0000, l.masks[1] = 0x00FF00, l.masks[2] = 0x0000FF;
      }
      break;
    case kCompressionRle8:
    case kCompressionRle4:
      // RLE streams run bottom-up only, at their own depth.
      if (l.top_down) return std::nullopt;
      if (l.bpp != (l.compression == kCompressionRle8 ? 8 : 4)) return std::nullopt;
      break;
    case kCompressionBitfields:
      if (l.bpp != 16 && l.bpp != 32) return std::nullopt;
      break;
    default:  // JPEG, PNG and anything newer
      return std::nullopt;
  }
  return l;
}

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  uint32_t mask = 0;

  uint8_t extract(uint32_t pixel) const {
    if (bits == 0) return 0;
    const uint64_t v = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(v >> (bits - 8));
    const uint64_t max = (uint64_t{1} << bits) - 1;
    return static_cast<uint8_t>((v * 255 + max / 2) / max);
  }
};

// nullopt for a mask whose bits are not contiguous.
std::optional<Channel> make_channel(uint32_t mask) {
  Channel c;
  c.mask = mask;
  if (mask == 0) return c;
  while (((mask >> c.shift) & 1) == 0) ++c.shift;
  const uint64_t shifted = static_cast<uint64_t>(mask) >> c.shift;
  if ((shifted & (shifted + 1)) != 0) return std::nullopt;
  while ((shifted >> c.bits) != 0) ++c.bits;
  return c;
}

// Palette entries: the count the headers ask for, cut to what the file holds
// before the pixel data (or its end). Returns the stored entries and the
// number of bytes the palette occupies by the headers' count.
struct Palette {
  std::vector<uint32_t> entries;
  uint64_t declared_bytes = 0;
};

Palette read_palette(const uint8_t* data, uint64_t size, const Layout& l, uint64_t off_bits) {
  const uint64_t entry_size = l.core ? 3 : 4;
  uint64_t count = 0;
  if (l.bpp <= 8) {
    const uint64_t full = uint64_t{1} << l.bpp;
    count = (l.core || l.colors_used == 0) ? full : std::min(l.colors_used, full);
  } else if (!l.core) {
    count = l.colors_used;  // an optional table some writers put before true-colour pixels
  }
  Palette p;
  p.declared_bytes = count * entry_size;
  if (l.bpp > 8) return p;

  uint64_t limit = size;
  if (off_bits >= l.palette_start && off_bits < limit) limit = off_bits;
  const uint64_t room = limit > l.palette_start ? (limit - l.palette_start) / entry_size : 0;
  count = std::min(count, room);
  p.entries.reserve(count);
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t* e = data + l.palette_start + i * entry_size;
    p.entries.push_back((uint32_t{e[2]} << 16) | (uint32_t{e[1]} << 8) | e[0]);
  }
  return p;
}

// Colours for every possible index; entries the palette lacks are black.
std::array<uint32_t, 256> colour_table(const std::vector<uint32_t>& palette) {
  std::array<uint32_t, 256> table{};
  std::copy_n(palette.begin(), std::min<size_t>(palette.size(), table.size()), table.begin());
  return table;
}

void put_rgb(BmpImage& image, size_t pixel, uint32_t colour) {
  image.rgb[pixel * 3] = static_cast<uint8_t>(colour >> 16);
  image.rgb[pixel * 3 + 1] = static_cast<uint8_t>(colour >> 8);
  image.rgb[pixel * 3 + 2] = static_cast<uint8_t>(colour);
}

uint64_t row_stride(const Layout& l) {
  return (static_cast<uint64_t>(l.width) * l.bpp + 31) / 32 * 4;
}

bool decode_uncompressed(const uint8_t* pixels, uint64_t available, const Layout& l,
                         BmpImage& image) {
  const uint64_t stride = row_stride(l);
  const uint64_t last_row_bytes = (static_cast<uint64_t>(l.width) * l.bpp + 7) / 8;
  // The final row may lack its padding; everything else must be there.
  if (available < stride * static_cast<uint64_t>(l.height - 1) + last_row_bytes) return false;

  Channel channels[3];
  if (l.bpp == 16 || l.bpp == 32) {
    for (int i = 0; i < 3; ++i) {
      auto c = make_channel(l.masks[i]);
      if (!c) return false;
      channels[i] = *c;
    }
  }

  const size_t width = static_cast<size_t>(l.width);
  const size_t height = static_cast<size_t>(l.height);
  const bool indexed = l.bpp <= 8;
  image.rgb.assign(width * height * 3, 0);
  if (indexed) image.indices.assign(width * height, 0);
  const auto table = colour_table(image.palette);

  for (size_t r = 0; r < height; ++r) {
    const uint8_t* row = pixels + r * stride;
    const size_t y = l.top_down ? r : height - 1 - r;
    if (l.bpp == 24) {
      // The common case gets a plain B G R -> R G B copy.
      uint8_t* out = &image.rgb[y * width * 3];
      for (size_t x = 0; x < width; ++x, row += 3, out += 3) {
        out[0] = row[2];
        out[1] = row[1];
        out[2] = row[0];
      }
      continue;
    }
    for (size_t x = 0; x < width; ++x) {
      const size_t pixel = y * width + x;
      if (indexed) {
        const size_t bit = x * l.bpp;
        const int shift = 8 - l.bpp - static_cast<int>(bit % 8);
        const uint8_t index = static_cast<uint8_t>((row[bit / 8] >> shift) & ((1u << l.bpp) - 1));
        image.indices[pixel] = index;
        put_rgb(image, pixel, table[index]);
      } else if (l.bpp == 24) {
        const uint8_t* p = row + x * 3;
        put_rgb(image, pixel, (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]);
      } else {
        const uint32_t v = l.bpp == 16 ? le16(row + x * 2) : le32(row + x * 4);
        image.rgb[pixel * 3] = channels[0].extract(v);
        image.rgb[pixel * 3 + 1] = channels[1].extract(v);
        image.rgb[pixel * 3 + 2] = channels[2].extract(v);
      }
    }
  }
  return true;
}

// Runs of an RLE4/RLE8 stream. Rows go bottom-up; whatever falls outside the
// picture is dropped, and a stream that ends early leaves the rest at index 0.
void decode_rle(const uint8_t* s, uint64_t n, const Layout& l, BmpImage& image) {
  const int64_t width = l.width;
  const int64_t height = l.height;
  const bool four = l.compression == kCompressionRle4;
  int64_t x = 0;
  int64_t row = 0;  // counted from the bottom
  auto put = [&](uint8_t index) {
    if (x < width && row < height) {
      image.indices[static_cast<size_t>((height - 1 - row) * width + x)] = index;
    }
    ++x;
  };

  uint64_t i = 0;
  while (i + 2 <= n && row < height) {
    const uint8_t count = s[i];
    const uint8_t value = s[i + 1];
    i += 2;
    if (count > 0) {
      for (int k = 0; k < count && x < width; ++k) {
        put(four ? ((k % 2 == 0) ? value >> 4 : value & 0x0F) : value);
      }
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++row;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta: move right and up
      if (i + 2 > n) break;
      x = std::min(x + s[i], width);
      row += s[i + 1];
      i += 2;
    } else {  // absolute run of `value` pixels, padded to a 16-bit boundary
      const uint64_t bytes = four ? (value + 1u) / 2 : value;
      if (i + bytes > n) break;
      for (int k = 0; k < value && x < width; ++k) {
        const uint8_t b = s[i + (four ? k / 2 : k)];
        put(four ? ((k % 2 == 0) ? b >> 4 : b & 0x0F) : b);
      }
      i += bytes + (bytes & 1);
    }
  }

  const auto table = colour_table(image.palette);
  for (size_t p = 0; p < image.indices.size(); ++p) put_rgb(image, p, table[image.indices[p]]);
}

// The headers, the palette and where the pixels start: everything but the pixels.
struct Headers {
  Layout layout;
  Palette palette;
  uint64_t start = 0;  // first byte of the pixel data, inside the file
};

std::optional<Headers> read_headers(const uint8_t* data, uint64_t size) {
  if (data == nullptr) return std::nullopt;
  if (size < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  const auto layout = read_layout(data, size);
  if (!layout) return std::nullopt;
  Headers h{*layout, {}, 0};
  const uint64_t off_bits = le32(data + 10);
  h.palette = read_palette(data, size, h.layout, off_bits);
  // An offset of 0, or one pointing into the headers, means the pixels follow the palette.
  h.start = off_bits >= h.layout.palette_start ? off_bits : h.layout.palette_start + h.palette.declared_bytes;
  if (h.start >= size) return std::nullopt;
  return h;
}

}  // namespace

std::optional<BmpSize> read_bmp_size(const uint8_t* data, size_t size) {
  const auto headers = read_headers(data, size);
  if (!headers) return std::nullopt;
  return BmpSize{static_cast<int>(headers->layout.width), static_cast<int>(headers->layout.height)};
}

std::optional<BmpImage> read_bmp(const uint8_t* data, size_t size_in, uint64_t max_pixels) {
  const uint64_t size = size_in;
  auto headers = read_headers(data, size);
  if (!headers) return std::nullopt;
  const Layout& l = headers->layout;
  if (static_cast<uint64_t>(l.width) * static_cast<uint64_t>(l.height) > max_pixels) return std::nullopt;
  const uint64_t start = headers->start;
  const uint64_t available = size - start;
  Palette& palette = headers->palette;

  BmpImage image;
  image.width = static_cast<int>(l.width);
  image.height = static_cast<int>(l.height);
  image.bits_per_pixel = l.bpp;
  image.palette = std::move(palette.entries);

  if (l.compression == kCompressionRle8 || l.compression == kCompressionRle4) {
    const uint64_t stream = l.size_image != 0 ? std::min(l.size_image, available) : available;
    const size_t pixels = static_cast<size_t>(l.width * l.height);
    image.rgb.assign(pixels * 3, 0);
    image.indices.assign(pixels, 0);
    decode_rle(data + start, stream, l, image);
    return image;
  }
  if (!decode_uncompressed(data + start, available, l, image)) return std::nullopt;
  return image;
}

namespace {

// Every picture the tool opens passes through here first: anything that does
// not start like a bitmap is turned away after two bytes, and a bitmap is
// mapped rather than copied where the system allows.
std::unique_ptr<MappedFile> map_bitmap_file(const std::string& path) {
  const auto head = read_file_head(path, 2);
  if (!head || head->size() < 2 || (*head)[0] != 'B' || (*head)[1] != 'M') return nullptr;
  auto file = std::make_unique<MappedFile>(path, kMaxFileBytes);
  if (!file->ok()) return nullptr;
  return file;
}

}  // namespace

std::optional<BmpImage> read_bmp_file(const std::string& path, uint64_t max_pixels) {
  const auto file = map_bitmap_file(path);
  if (!file) return std::nullopt;
  return read_bmp(file->data(), file->size(), max_pixels);
}

std::optional<BmpSize> read_bmp_file_size(const std::string& path) {
  const auto file = map_bitmap_file(path);
  if (!file) return std::nullopt;
  return read_bmp_size(file->data(), file->size());
}

}  // namespace kit
