#include "tool/cli/arguments.h"

#include <algorithm>

namespace dravik::cli {

bool Arguments::has(const std::string& name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> Arguments::value(const std::string& name) const {
  for (auto it = options.rbegin(); it != options.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

Arguments parse_arguments(int argc, char** argv, const std::vector<std::string>& with_value,
                          const std::vector<std::string>& flags) {
  Arguments args;
  auto listed = [](const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  bool only_positional = false;
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    if (only_positional || a.empty() || a[0] != '-' || a == "-") {
      args.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      only_positional = true;
      continue;
    }
    std::string name = a, value;
    bool inline_value = false;
    if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      inline_value = true;
    }
    if (listed(with_value, name)) {
      if (!inline_value) {
        if (i + 1 >= argc) {
          args.error = "option " + name + " needs a value";
          return args;
        }
        value = argv[++i];
      }
      args.options.emplace_back(name, value);
    } else if (listed(flags, name) && !inline_value) {
      args.options.emplace_back(name, "");
    } else {
      args.error = "unknown option " + a;
      return args;
    }
  }
  return args;
}

}  // namespace dravik::cli
