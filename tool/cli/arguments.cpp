/*
 * Splits an argument list into positional words and named options, then applies the rules all
 * subcommands share: help first, then parsing, then the operand and -o checks. A return of 0, 2 or
 * -1 tells the caller whether to stop or go on.
 */
#include "tool/cli/arguments.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dravik::cli {

bool Arguments::has(const std::string& name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string> Arguments::value(const std::string& name) const {
  // Searched from the back, so the last occurrence wins: -o a -o b gives b.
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
    // Empty words, "-" and anything after "--" are positional.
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
    // Only long options split at "=": --scan=5 gives --scan and 5, while -o=x stays whole and is
    // rejected as unknown.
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

int read_command_arguments(const char* command, const char* usage, int argc, char** argv,
                           const std::vector<std::string>& with_value, const std::vector<std::string>& flags,
                           const char* operand, const char* output, Arguments& args, bool several) {
  auto fail = [&](const std::string& why) {
    std::fprintf(stderr, "dravik %s: %s\n%s", command, why.c_str(), usage);
    return 2;
  };
  for (int i = 0; i < argc; ++i) {
    // Help is found anywhere, even where it would be an option's value, and wins before any
    // parsing.
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::fputs(usage, stdout);
      return 0;
    }
  }
  std::vector<std::string> valued = with_value;
  if (output) {
    valued.push_back("-o");
    // A trailing -o is caught here so the message names the output kind instead of giving the
    // generic needs-a-value text.
    if (argc > 0 && !std::strcmp(argv[argc - 1], "-o")) return fail(std::string("-o needs a ") + output);
  }
  args = parse_arguments(argc, argv, valued, flags);
  if (!args.error.empty()) return fail(args.error);
  if (args.positional.empty()) return fail(std::string("no ") + operand + " given");
  if (args.positional.size() > 1 && !several) return fail(std::string("only one ") + operand + " can be given");
  if (output && (!args.value("-o") || args.value("-o")->empty()))
    return fail(std::string("no output ") + output + " given: name it with -o");
  return -1;
}

}  // namespace dravik::cli
