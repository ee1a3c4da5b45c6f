// The program's own folder: every program of the build lands at the top of the
// build folder, this test's executable included.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/program_folder.h"

TEST(ProgramFolder, IsTheFolderTheExecutableLiesIn) {
  const std::filesystem::path own = kit::program_folder();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own, std::filesystem::canonical(KIT_BINARY_DIR));
}
