// The message for a failed write: the file, the step that failed and the
// system's reason, as the writer's result carries them.
#pragma once
#include <string>

#include "platform/base/files.h"

namespace dravik {

std::string write_failure_text(const kit::WriteResult& result, const std::string& path);

// Shows write_failure_text to the user.
void show_write_failure(const kit::WriteResult& result, const std::string& path);

}  // namespace dravik
