// The ROM builder: runs a ROM description, laying its data files end to end
// into one ROM data file and writing the index header beside it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace dravik {

inline constexpr size_t kRomChunkBytes = 320000;          // read and write chunk
inline constexpr uint32_t kRomSizeLimit = 52428800;       // declared sizes from here on are ignored
inline constexpr uint64_t kRomLengthLimit = UINT64_C(0xFFFFFFFF);  // what 32-bit addresses reach

// Why a run ended.
enum class RomStop {
  None,           // finished: both files written, the editor started on the header
  Cancelled,      // the output folder choice was cancelled
  Unreadable,     // the description cannot be read
  NoMemory,       // the description is too large to hold
  NoElement,      // the description holds no element
  BadRomElement,  // the first element has no name, or no '=' follows it
  BadRomName,     // the ROM name cannot serve as an output file name
  BadText,        // a stray byte, a '<' without '>', a value without its closing quote
  MissingName,    // a data-file element without name
  MissingData,    // a data file cannot be opened (or read: then nothing is put in place)
  TooLarge,       // the ROM would grow beyond 4 GiB (refused before writing where the sizes say so)
  OutputIsInput,  // an output would replace the description or a data file of the run
  WriteFailed,    // an output file could not be written
};

struct RomRun {
  RomStop stop = RomStop::None;
  bool written = false;      // rom_path and header_path hold this run's output
  std::string rom_path;      // UTF-8 paths of the two outputs, once known
  std::string header_path;
  int files_added = 0;
};

// The ROM data file while a run writes it.
struct RomOutput {
  explicit RomOutput(const std::string& path) : file(path) {}
  kit::AtomicFile file;
  uint64_t length = 0;       // bytes written so far
  // Data are copied inside the kernel where it can; false copies through the
  // buffer only (what happens anyway where the kernel refuses).
  bool kernel_copy = true;
  std::unique_ptr<char[]> buffer;  // the copy buffer, kRomChunkBytes, made when first needed
  // Files the outputs will replace; none of them may be read as data.
  std::vector<kit::FileId> replaced_files;
};

struct RomAppend {
  enum class Status { Added, DataMissing, DataIsOutput, TooLarge, ReadFailed, WriteFailed };
  Status status = Status::Added;
  uint32_t length = 0;       // Added: the room the data take in the ROM
};

// Appends one data file (data_name as written in the description, relative names
// taken from base_folder), or with no name only zero bytes, followed by zero bytes
// up to declared_size. Shows the messages about the file and about its size.
RomAppend append_rom_data(RomOutput& rom, const std::optional<std::string>& data_name,
                          const std::string& base_folder, uint32_t declared_size);

// Runs the description at description_path; the output folder comes from the
// interaction's folder choice.
RomRun build_rom(const std::string& description_path);

}  // namespace dravik
