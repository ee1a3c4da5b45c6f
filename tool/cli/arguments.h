// A small reader of subcommand arguments: one input, "-o OUT" and flags.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace dravik::cli {

struct Arguments {
  std::vector<std::string> positional;
  std::vector<std::pair<std::string, std::string>> options;  // "--name", value ("" for flags)
  std::string error;                                         // set when the arguments are unusable

  bool has(const std::string& name) const;
  std::optional<std::string> value(const std::string& name) const;
};

// `with_value` lists the options that take a value (e.g. "-o", "--scan"); `flags`
// lists those that do not. Anything else is an error.
Arguments parse_arguments(int argc, char** argv, const std::vector<std::string>& with_value,
                          const std::vector<std::string>& flags);

}  // namespace dravik::cli
