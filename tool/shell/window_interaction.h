// How the conversion and ROM logic asks the user while the window runs:
// message boxes owned by the main window, the folder chooser and the editor.
#pragma once
#include "tool/interaction/interaction.h"

namespace dravik {

class WindowInteraction : public Interaction {
 public:
  void show_message(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool ask_ok_cancel(const std::string& text, const std::string& caption, MessageIcon icon) override;
  std::optional<std::string> choose_folder(const std::string& title) override;
  void start_editor(const std::string& path) override;
};

}  // namespace dravik
