/*
 * Turns a writer's failed result into the user's message: the step that failed picks the format,
 * and the path and the system's reason fill it. show_write_failure shows that text in a message
 * box with the tool's caption.
 */
#include "tool/rom/write_failure.h"

#include "tool/interaction/interaction.h"
#include "tool/interaction/messages.h"
#include "tool/rom/rom_messages.h"
#include "tool/text/text_format.h"

namespace dravik {

std::string write_failure_text(const kit::WriteResult& result, const std::string& path) {
  const std::string reason = result.reason();
  // Any step other than Create or Rename gets the plain write-failed format.
  const char* format = msg::kFileWriteFailedFormat;
  if (result.step == kit::WriteStep::Create) format = msg::kCreateTempFailedFormat;
  if (result.step == kit::WriteStep::Rename) format = msg::kReplaceFailedFormat;
  return format_text(format, path.c_str(), reason.c_str());
}

void show_write_failure(const kit::WriteResult& result, const std::string& path) {
  interaction().show_message(write_failure_text(result, path), msg::kToolCaption, MessageIcon::Exclamation);
}

}  // namespace dravik
