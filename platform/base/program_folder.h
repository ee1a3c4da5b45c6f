// Where the running program lies: the one place that asks the system, for the
// ROM file search, the help page and anything else kept beside the program.
#pragma once
#include <string>

namespace kit {

// The folder of the running executable (links resolved, as the system reports
// it); empty when the system cannot say.
std::string program_folder();

}  // namespace kit
