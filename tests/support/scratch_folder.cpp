/*
 * Builds a per-test folder under gtest's TempDir in two levels, the group and then Suite.Test,
 * creating each level with mkdir.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/base/files.h"

namespace kit_test {

std::string scratch_folder(const std::string& group) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string folder = kit::join_path(::testing::TempDir(), group);
  // A failed mkdir is ignored, so a folder that already exists is reused.
  mkdir(folder.c_str(), 0755);
  // "any" is used when no test is running.
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "any";
  std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests: "Table/Suite.Name/2"
  folder = kit::join_path(folder, name);
  mkdir(folder.c_str(), 0755);
  return folder;
}

std::string scratch_path(const std::string& group, const std::string& name) {
  return kit::join_path(scratch_folder(group), name);
}

}  // namespace kit_test
