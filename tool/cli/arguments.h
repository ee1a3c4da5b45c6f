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

// The shape every subcommand shares: one operand (an input file, a folder, ...),
// "-o OUTPUT" when `output` names what it is ("file", "folder"; nullptr for none),
// options with values and flags. Prints the usage for --help (returns 0) or a usage
// error that names the command (returns 2); returns -1 when the command should go on.
// `several` lets more than one operand through (the command then checks them).
int read_command_arguments(const char* command, const char* usage, int argc, char** argv,
                           const std::vector<std::string>& with_value, const std::vector<std::string>& flags,
                           const char* operand, const char* output, Arguments& args, bool several = false);

}  // namespace dravik::cli
