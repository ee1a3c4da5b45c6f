// What the tool takes from its command line once Qt has taken its own
// options: the file to open at start (a file manager's "open with", the
// desktop entry's %f).
#pragma once
#include <optional>
#include <string>

namespace dravik {

// The first argument that is not an option ("--" ends the options), made
// absolute; nothing when there is none. Names with spaces arrive whole.
std::optional<std::string> file_argument(int argc, char** argv);

// True when --version comes before any "--".
bool version_argument(int argc, char** argv);

}  // namespace dravik
