/*
 * Answers the logic's questions for the command line, printing to stderr. It counts messages and
 * flags refusals so a command can tell afterwards whether a reason was already printed.
 */
#include "tool/cli/cli_interaction.h"

#include <cstdio>

#include "platform/base/process.h"

namespace dravik::cli {

void CliInteraction::show_message(const std::string& text, const std::string& caption,
                                  MessageIcon) {
  // Counted so that the commands print their own fallback line only when nothing was shown.
  ++messages_shown;
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

bool CliInteraction::ask_ok_cancel(const std::string& text, const std::string& caption,
                                   MessageIcon) {
  if (force) return true;
  declined = true;
  std::fprintf(stderr, "%s: %s (use --force to replace it)\n", caption.c_str(), text.c_str());
  return false;
}

std::optional<std::string> CliInteraction::choose_folder(const std::string&) { return folder; }

void CliInteraction::start_editor(const std::string& path) {
  if (edit && !kit::start_text_editor(path))
    std::fprintf(stderr, "could not start the text editor on %s\n", path.c_str());
}

}  // namespace dravik::cli
