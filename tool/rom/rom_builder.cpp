#include "tool/rom/rom_builder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/base/gbk.h"
#include "platform/base/local_time.h"
#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"
#include "tool/text/faf_comments.h"
#include "tool/rom/faf_names.h"
#include "tool/rom/faf_reader.h"
#include "tool/rom/rom_index_header.h"
#include "tool/rom/rom_messages.h"
#include "tool/rom/write_failure.h"
#include "tool/text/text_format.h"

namespace dravik {
namespace {

// Larger descriptions are refused as if memory had run short.
constexpr uint64_t kDescriptionLimit = UINT64_C(64) << 20;

void tell(const std::string& text) {
  interaction().show_message(text, msg::kToolCaption, MessageIcon::Exclamation);
}

void tell_write_failure(const kit::WriteResult& result, const std::string& path) {
  tell(format_text(msg::kWriteFailedFormat, write_failure_text(result, path).c_str()));
}

// Zero bytes as a hole: nothing to write, and they read back as zeros.
bool write_zeros(RomOutput& rom, uint64_t count) {
  if (!rom.file.append_zeros(count)) return false;
  rom.length += count;
  return true;
}

// Copies the whole file to the ROM; false on a read failure (read_error set), a
// write failure, or when the ROM would pass the 4 GiB limit (too_large set).
// The kernel copies the size the file had when opened, as far as it will; read and
// write go on from wherever it stopped: after a refusal or failure (which they then
// report with its proper step), and for bytes the file gained since or holds
// without a size (such as /proc's).
bool copy_file(RomOutput& rom, int fd, uint64_t size, uint64_t& copied, bool& too_large,
               int& read_error) {
  copied = 0;
  if (rom.kernel_copy) {
    constexpr uint64_t kPiece = UINT64_C(1) << 30;
    while (copied < size && rom.length < kRomLengthLimit) {
      const uint64_t piece = std::min({size - copied, kPiece, kRomLengthLimit - rom.length});
      const long n = rom.file.append_copy_from(fd, static_cast<size_t>(piece));
      if (n <= 0) break;
      rom.length += static_cast<uint64_t>(n);
      copied += static_cast<uint64_t>(n);
    }
  }
  if (!rom.buffer) rom.buffer.reset(new char[kRomChunkBytes]);  // not cleared: read fills it
  for (;;) {
    ssize_t got = ::read(fd, rom.buffer.get(), kRomChunkBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      read_error = errno;
      return false;
    }
    if (got == 0) return true;
    if (rom.length + static_cast<uint64_t>(got) > kRomLengthLimit) {
      too_large = true;
      return false;
    }
    if (!rom.file.write(rom.buffer.get(), static_cast<size_t>(got))) return false;
    rom.length += static_cast<uint64_t>(got);
    copied += static_cast<uint64_t>(got);
  }
}

}  // namespace

RomAppend append_rom_data(RomOutput& rom, const std::optional<std::string>& data_name,
                          const std::string& base_folder, uint32_t declared_size) {
  RomAppend result;
  uint64_t length = 0;
  if (data_name) {
    std::optional<std::string> path = faf_name_to_path(*data_name, base_folder);
    kit::FileInfo info;
    int fd = path ? kit::open_regular_file(*path, info) : -1;
    if (fd < 0) {
      tell(format_text(msg::kDataFileMissingFormat, faf_display_name(*data_name).c_str()));
      result.status = RomAppend::Status::DataMissing;
      return result;
    }
    for (const auto& replaced : rom.replaced_files) {
      if (replaced == info.id) {
        ::close(fd);
        tell(format_text(msg::kOutputIsInputFormat, path->c_str()));
        result.status = RomAppend::Status::DataIsOutput;
        return result;
      }
    }
    bool too_large = rom.length + info.size > kRomLengthLimit;
    int read_error = 0;
    bool copied_ok = !too_large && copy_file(rom, fd, info.size, length, too_large, read_error);
    ::close(fd);
    if (too_large) {
      tell(format_text(msg::kRomOver4GFormat, faf_display_name(*data_name).c_str()));
      result.status = RomAppend::Status::TooLarge;
      return result;
    }
    if (!copied_ok && read_error) {
      tell(format_text(msg::kDataReadFailedFormat, faf_display_name(*data_name).c_str(),
                       std::strerror(read_error)));
      result.status = RomAppend::Status::ReadFailed;
      return result;
    }
    if (!copied_ok) {
      result.status = RomAppend::Status::WriteFailed;
      return result;
    }
  }

  if (declared_size != 0) {
    if (declared_size >= kRomSizeLimit) {
      tell(msg::kSizeOver50M);
    } else if (declared_size > length) {
      if (rom.length + (declared_size - length) > kRomLengthLimit) {
        tell(format_text(msg::kRomOver4GFormat, faf_display_name(data_name.value_or("")).c_str()));
        result.status = RomAppend::Status::TooLarge;
        return result;
      }
      if (!write_zeros(rom, declared_size - length)) {
        result.status = RomAppend::Status::WriteFailed;
        return result;
      }
      length = declared_size;
    } else if (declared_size < length) {
      tell(format_text(msg::kSizeTooSmallFormat, faf_display_name(data_name.value_or("")).c_str(),
                       static_cast<unsigned>(declared_size), static_cast<unsigned>(length)));
    }
  }
  result.length = static_cast<uint32_t>(length);
  return result;
}

namespace {

// A ROM name must stay inside the output folder: relative, without "..".
std::optional<std::string> rom_relative_path(std::string_view gbk_name) {
  std::optional<std::string> utf8 = kit::gbk_to_utf8(std::string(gbk_name));
  if (!utf8) return std::nullopt;
  std::string path = std::move(*utf8);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (!path.empty() && path.front() == '/') return std::nullopt;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return std::nullopt;
    start = end + 1;
  }
  return path;
}

std::optional<std::string> read_description(const std::string& path, RomStop& stop) {
  std::optional<uint64_t> size = kit::file_size(path);
  if (!size) {
    stop = RomStop::Unreadable;
    return std::nullopt;
  }
  if (*size > kDescriptionLimit) {
    tell(msg::kOutOfMemory);
    stop = RomStop::NoMemory;
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = kit::read_file(path, kDescriptionLimit);
  if (!bytes) {
    stop = RomStop::Unreadable;
    return std::nullopt;
  }
  std::string text(bytes->begin(), bytes->end());
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  return text;
}

// The two outputs of a run, written under temporary names and put in place together.
class RomRunOutputs {
 public:
  RomRunOutputs(const std::string& rom_path, const std::string& header_path)
      : rom(rom_path), header(header_path), rom_path_(rom_path), header_path_(header_path) {}

  bool ok() const { return rom.file.ok() && header.ok(); }
  // Tells which output failed first, and why.
  void tell_failure() const {
    if (!rom.file.ok()) {
      tell_write_failure(rom.file.result(), rom_path_);
    } else {
      tell_write_failure(header.result(), header_path_);
    }
  }

  // The header's lines gather here and go out in one write at commit: a ROM of
  // hundreds of files would otherwise cost a system call for each line.
  void add_header(const std::string& text) { header_text_ += text; }

  // The header is written before either output is put in place, so that a header
  // that cannot be written leaves the old ROM too.
  bool commit(RomRun& run) {
    if (!header.write(header_text_.data(), header_text_.size())) {
      tell_write_failure(header.result(), header_path_);
      return false;
    }
    if (kit::WriteResult done = rom.file.commit(); !done) {
      tell_write_failure(done, rom_path_);
      return false;
    }
    if (kit::WriteResult done = header.commit(); !done) {
      tell_write_failure(done, header_path_);
      return false;
    }
    run.written = true;
    return true;
  }

  RomOutput rom;
  kit::AtomicFile header;

 private:
  std::string rom_path_;
  std::string header_path_;
  std::string header_text_;
};

// The name of the data-file element that takes the ROM past 4 GiB, judged before
// anything is written from the sizes that decide it: each file's size on disk, or
// its declared size where that is larger (and under 50 MiB, as the run takes it).
// Only the elements the run would reach count: it stops at a fault, an element
// without name, a data file it cannot open or one that is an output, and after the
// last '+'. The ROM's own size never passes 4 GiB (it is a 32-bit number).
std::optional<std::string> element_past_rom_limit(FafCursor cursor, const std::string& base_folder,
                                                  const std::vector<kit::FileId>& replaced) {
  uint64_t length = 0;
  for (;;) {
    FafRead read = next_faf_element(cursor);
    if (read.step != FafStep::Element || !read.element.name) return std::nullopt;
    std::optional<std::string> path = faf_name_to_path(*read.element.name, base_folder);
    const std::optional<kit::FileInfo> info = path ? kit::readable_regular_file(*path) : std::nullopt;
    if (!info) return std::nullopt;
    for (const auto& r : replaced) {
      if (r == info->id) return std::nullopt;
    }
    const uint32_t declared = read_faf_number(read.element.size);
    length += std::max<uint64_t>(info->size, declared < kRomSizeLimit ? declared : 0);
    if (length > kRomLengthLimit) return *read.element.name;
    if (read.separator != '+') return std::nullopt;
    ++cursor.pos;
  }
}

RomRun stopped(RomRun run, RomStop why) {
  run.stop = why;
  return run;
}

}  // namespace

RomRun build_rom(const std::string& description_path) {
  RomRun run;
  const kit::LocalTime time = kit::local_time_now();
  std::string base_folder = kit::folder_of(description_path);

  std::optional<std::string> folder = interaction().choose_folder(msg::kChooseRomFolder);
  if (!folder) return stopped(run, RomStop::Cancelled);

  std::optional<std::string> text = read_description(description_path, run.stop);
  if (!text) return run;
  strip_faf_comments(text->data(), text->size());
  FafCursor cursor{*text, 0};

  // The ROM element.
  FafRead read = next_faf_element(cursor);
  if (read.step == FafStep::End) return stopped(run, RomStop::NoElement);
  if (read.step == FafStep::Fault) {
    tell(read.fault);
    return stopped(run, RomStop::BadText);
  }
  if (!read.element.name || read.separator != '=') return stopped(run, RomStop::BadRomElement);
  ++cursor.pos;
  const FafElement rom_element = read.element;

  if (!kit::gbk_to_utf8(*rom_element.name)) {
    tell(format_text(msg::kRomNameNotGbkFormat, faf_display_name(*rom_element.name).c_str()));
    return stopped(run, RomStop::BadRomName);
  }
  std::optional<std::string> rom_relative = rom_relative_path(*rom_element.name);
  if (!rom_relative) {
    tell(format_text(msg::kRomNameOutsideFormat, faf_display_name(*rom_element.name).c_str()));
    return stopped(run, RomStop::BadRomName);
  }
  const std::string header_name = index_header_file_name(*rom_element.name);
  run.rom_path = kit::join_path(*folder, *rom_relative);
  run.header_path = kit::join_path(kit::join_path(*folder, kit::folder_of(*rom_relative)),
                                   faf_display_name(header_name));
  if (run.rom_path == run.header_path) {
    tell(format_text(msg::kRomNameIsHeaderFormat, faf_display_name(*rom_element.name).c_str()));
    return stopped(run, RomStop::BadRomName);
  }

  // The outputs replace files only once the run is done: refuse a run that would
  // replace its own description, and (below) one that reads an output as data.
  std::vector<kit::FileId> replaced;
  for (const std::string& output : {run.rom_path, run.header_path}) {
    if (auto info = kit::file_info(output)) replaced.push_back(info->id);
  }
  if (auto info = kit::file_info(description_path)) {
    for (const auto& r : replaced) {
      if (r == info->id) {
        tell(format_text(msg::kOutputIsInputFormat, description_path.c_str()));
        return stopped(run, RomStop::OutputIsInput);
      }
    }
  }

  // A ROM that its sizes already put past 4 GiB is refused before a byte is written.
  if (std::optional<std::string> past = element_past_rom_limit(cursor, base_folder, replaced)) {
    tell(format_text(msg::kRomOver4GFormat, faf_display_name(*past).c_str()));
    return stopped(run, RomStop::TooLarge);
  }

  RomRunOutputs out(run.rom_path, run.header_path);
  out.rom.replaced_files = std::move(replaced);
  const uint32_t start_address = read_faf_number(rom_element.address);
  if (!out.ok()) {
    out.tell_failure();
    return stopped(run, RomStop::WriteFailed);
  }
  out.add_header(index_header_start(header_name, rom_element, start_address, time));

  // The data-file elements, each acted on before the next is read.
  bool finish = false;
  for (;;) {
    read = next_faf_element(cursor);
    if (read.step == FafStep::End) break;  // after '=' or '+': no final fill
    if (read.step == FafStep::Fault) {
      tell(read.fault);
      out.commit(run);
      return stopped(run, RomStop::BadText);
    }
    if (!read.element.name) {
      out.commit(run);
      return stopped(run, RomStop::MissingName);
    }
    const uint64_t offset = out.rom.length;
    RomAppend added = append_rom_data(out.rom, read.element.name, base_folder,
                                      read_faf_number(read.element.size));
    switch (added.status) {
      case RomAppend::Status::Added:
        break;
      case RomAppend::Status::DataMissing:
        out.commit(run);
        return stopped(run, RomStop::MissingData);
      case RomAppend::Status::DataIsOutput:
        return stopped(run, RomStop::OutputIsInput);
      case RomAppend::Status::TooLarge:
        return stopped(run, RomStop::TooLarge);
      case RomAppend::Status::ReadFailed:
        return stopped(run, RomStop::MissingData);
      case RomAppend::Status::WriteFailed:
        tell_write_failure(out.rom.file.result(), run.rom_path);
        return stopped(run, RomStop::WriteFailed);
    }
    const uint32_t relative = static_cast<uint32_t>(offset);
    out.add_header(index_header_file_line(read.element, start_address + relative, added.length, relative));
    ++run.files_added;
    if (read.separator != '+') {
      finish = true;
      break;
    }
    ++cursor.pos;
  }

  if (finish) {
    const uint32_t rom_size = read_faf_number(rom_element.size);
    const uint64_t total = out.rom.length;
    if (rom_size != 0 && rom_size < total) {
      tell(msg::kRomOverSize);
    } else if (rom_size > total) {
      RomAppend fill = append_rom_data(out.rom, std::nullopt, base_folder,
                                       static_cast<uint32_t>(rom_size - total));
      if (fill.status == RomAppend::Status::WriteFailed) {
        tell_write_failure(out.rom.file.result(), run.rom_path);
        return stopped(run, RomStop::WriteFailed);
      }
      if (fill.status != RomAppend::Status::Added) return stopped(run, RomStop::TooLarge);
    }
  }

  if (!out.commit(run)) return stopped(run, RomStop::WriteFailed);
  interaction().start_editor(run.header_path);
  return run;
}

}  // namespace dravik
