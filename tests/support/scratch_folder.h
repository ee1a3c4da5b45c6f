// Each test's own scratch folder: <test temp>/<group>/<Suite>.<Test>, made on
// first use and left in place afterwards so that a failure can be looked at.
#pragma once
#include <string>

namespace kit_test {

std::string scratch_folder(const std::string& group);
std::string scratch_path(const std::string& group, const std::string& name);

}  // namespace kit_test
