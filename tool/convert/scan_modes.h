// The scan modes: how a device image orders its bytes. Everything that differs
// from one mode to another is in the one table below; the lists that name the
// modes elsewhere (the settings dialog, the command line's help, the C file's
// banner) are checked against it when compiled.
#pragma once
#include <cstdint>
#include <iterator>

namespace dravik {

enum ScanMode : uint8_t {
  ScanHorizontal = 0,      // row by row
  ScanVertical = 1,        // column by column
  ScanByteVertical = 2,    // bands of P rows, one byte per column
  ScanByteHorizontal = 3,  // bands of P columns, one byte per row
  ScanNucleus = 4,         // layout of mode 0 with the 12-byte Nucleus header
};

struct ScanModeTraits {
  ScanMode mode;
  ScanMode layout;     // the mode whose byte order it uses
  bool slot_from_row;  // the pixels that share a byte lie in one column, not one row
  bool in_datahead;    // a DATAHEAD can name it (the Nucleus form has its own header)
  const char* dialog_text;  // its entry in the settings dialog's list
};

inline constexpr ScanModeTraits kScanModes[] = {
    {ScanHorizontal, ScanHorizontal, false, true, "水平扫描"},
    {ScanVertical, ScanVertical, true, true, "垂直扫描"},
    {ScanByteVertical, ScanByteVertical, true, true, "字节垂直，数据水平"},
    {ScanByteHorizontal, ScanByteHorizontal, false, true, "字节水平，数据垂直"},
    {ScanNucleus, ScanHorizontal, false, false, "Nucleus bmp format"},
};
inline constexpr int kScanModeCount = static_cast<int>(std::size(kScanModes));

constexpr bool scan_table_in_order() {
  for (int i = 0; i < kScanModeCount; ++i)
    if (kScanModes[i].mode != i || kScanModes[kScanModes[i].layout].layout != kScanModes[i].layout) return false;
  return true;
}
static_assert(scan_table_in_order(), "each mode sits at its own value and lays out like a mode of its own");
static_assert(kScanModes[kScanModeCount - 1].mode == ScanNucleus, "the last mode is the Nucleus form");

// True for the values 0 .. kScanModeCount - 1.
constexpr bool is_scan_mode(long value) { return value >= 0 && value < kScanModeCount; }

// The traits of a mode byte: bit 7 (the reverse mark) is ignored, and a value that is
// no mode lays out row by row, as mode 0.
constexpr const ScanModeTraits& scan_mode_traits(unsigned scanMode) {
  const unsigned mode = scanMode & 0x7F;
  return kScanModes[mode < static_cast<unsigned>(kScanModeCount) ? mode : 0];
}

}  // namespace dravik
