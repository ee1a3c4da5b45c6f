// Replays every committed fuzz input (the seed corpora and the minimised inputs
// that once broke a reader) through its target on every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

int replay_folder(const kit::fuzz::Target& target, const fs::path& folder) {
  int count = 0;
  if (!fs::is_directory(folder)) return 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    SCOPED_TRACE(entry.path().string());
    EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
    ++count;
  }
  return count;
}

TEST(FuzzCorpus, EveryCommittedInputRunsCleanly) {
  const fs::path root = fs::path(KIT_SOURCE_DIR) / "fuzz";
  for (const auto& target : kit::fuzz::kTargets) {
    int seeds = replay_folder(target, root / "corpus" / target.name);
    replay_folder(target, root / "regressions" / target.name);
    EXPECT_GT(seeds, 0) << "no seed corpus for " << target.name;
  }
}

}  // namespace
