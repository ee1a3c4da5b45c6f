// Which folder of the tree may include which: the layers and their allowed
// directions as docs/architecture.md draws them, checked on every #include.
#pragma once
#include <string>
#include <vector>

namespace kit_test {

// One #include as written: the name between the quotes or angle brackets.
struct Include {
  std::string name;
  bool angled = false;  // <...>: a system or library header
};

// Why `file` (a path from the source root, e.g. "tool/cli/main.cpp") may not
// include `include`; empty when it may.
std::string forbidden_include(const std::string& file, const Include& include);

// Every #include of the source files under the tree's source folders that
// breaks the rules, or of a file that belongs to no layer.
struct IncludeBreach {
  std::string file;  // from the source root
  int line = 0;
  std::string include;
  std::string reason;
};
std::vector<IncludeBreach> check_tree(const std::string& source_root);

}  // namespace kit_test
