// The fuzz targets: one function per reader of untrusted bytes. libFuzzer calls
// them through libfuzzer_entry.cpp; the ordinary test suite replays the seed and
// regression corpora through the same functions on every run.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kit::fuzz {

// Each returns 0 and aborts when a reader breaks one of its promises.
int fuzz_bmp_reader(const uint8_t* data, size_t size);
// The first byte picks the file name's extension, the rest is the file.
int fuzz_open_picture(const uint8_t* data, size_t size);
// Bit 0 of the first byte: a ".des" side file made of the next six bytes; the rest is the file.
int fuzz_bpp_file(const uint8_t* data, size_t size);
int fuzz_c_picture(const uint8_t* data, size_t size);
// The bytes are a ROM description beside two small data files; outputs go to a scratch folder.
int fuzz_rom_description(const uint8_t* data, size_t size);
// The simulator's script reader, and the gremlins made from the first bytes.
int fuzz_script_parser(const uint8_t* data, size_t size);
// The bytes as a GBK name of a ROM description and as UTF-8 text typed into a device.
int fuzz_gbk_text(const uint8_t* data, size_t size);
// The simulator's readers of device files by name: the ROM file and bitmaps.
int fuzz_device_files(const uint8_t* data, size_t size);

struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
};
inline constexpr Target kTargets[] = {
    {"bmp_reader", fuzz_bmp_reader},   {"open_picture", fuzz_open_picture},
    {"bpp_file", fuzz_bpp_file},       {"c_picture", fuzz_c_picture},
    {"rom_description", fuzz_rom_description}, {"script_parser", fuzz_script_parser},
    {"gbk_text", fuzz_gbk_text},
    {"device_files", fuzz_device_files},
};

}  // namespace kit::fuzz
