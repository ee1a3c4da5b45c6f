// The command line's answers to the logic's questions: messages go to stderr,
// the overwrite question is answered by --force, the editor starts only with --edit.
#pragma once
#include <optional>
#include <string>

#include "tool/interaction/interaction.h"

namespace dravik::cli {

class CliInteraction : public Interaction {
 public:
  bool force = false;        // answer OK to every OK / Cancel question
  bool edit = false;         // really start the editor
  std::optional<std::string> folder;  // the folder a folder choice gets
  bool declined = false;     // set when a question was answered with Cancel
  int messages_shown = 0;

  void show_message(const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
  bool ask_ok_cancel(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
  std::optional<std::string> choose_folder(const std::string& title) override;
  void start_editor(const std::string& path) override;
};

}  // namespace dravik::cli
