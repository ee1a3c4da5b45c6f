// Fuzz target of the ROM description reader with the builder behind it. The
// description lies beside two small data files; the outputs go to a scratch
// folder whose files are capped in size, so a description asking for huge room
// exercises the write-failure path instead of filling the disk.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_folder.h"
#include "tool/interaction/interaction.h"
#include "tool/rom/rom_builder.h"

namespace kit::fuzz {
namespace {

struct ScratchOutput : dravik::Interaction {
  std::string folder;
  void show_message(const std::string&, const std::string&, dravik::MessageIcon) override {}
  bool ask_ok_cancel(const std::string&, const std::string&, dravik::MessageIcon) override { return true; }
  std::optional<std::string> choose_folder(const std::string&) override { return folder; }
  void start_editor(const std::string&) override {}
};

void cap_file_sizes() {
  static bool done = false;
  if (done) return;
  done = true;
  std::signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails with EFBIG instead
  struct rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 8u << 20;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

int fuzz_rom_description(const uint8_t* data, size_t size) {
  cap_file_sizes();
  clear_scratch_folder();
  static const uint8_t kA[100] = {1, 2, 3};
  static const uint8_t kB[300] = {4, 5, 6};
  put_scratch_file("a.bin", kA, sizeof kA);
  put_scratch_file("b.bin", kB, sizeof kB);
  std::string description = put_scratch_file("in.faf", data, size);

  ScratchOutput ui;
  ui.folder = scratch_folder() + "/out";
  std::filesystem::create_directories(ui.folder);
  dravik::set_interaction(&ui);
  dravik::RomRun run = dravik::build_rom(description);
  dravik::set_interaction(nullptr);
  if (run.stop == dravik::RomStop::None && !run.written) std::abort();
  return 0;
}

}  // namespace kit::fuzz
