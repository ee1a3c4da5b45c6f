// Everything the conversion and ROM logic asks of the user goes through here:
// the window answers with dialogs, the command line with flags and stderr,
// tests in-process. The logic never talks to a screen or a terminal itself.
#pragma once
#include <optional>
#include <string>

namespace dravik {

enum class MessageIcon { None, Information, Exclamation, Question };

class Interaction {
 public:
  virtual ~Interaction() = default;
  // A message box with an OK button.
  virtual void show_message(const std::string& text, const std::string& caption,
                            MessageIcon icon) = 0;
  // An OK / Cancel question; true only for OK.
  virtual bool ask_ok_cancel(const std::string& text, const std::string& caption,
                             MessageIcon icon) = 0;
  // Folder choice; nullopt when the user cancels.
  virtual std::optional<std::string> choose_folder(const std::string& title) = 0;
  // Opens a generated text file for the user; the logic does not wait for it.
  virtual void start_editor(const std::string& path) = 0;
};

// The interaction in force: the calling thread's own when one is installed
// (ThreadInteraction), otherwise the process-wide one, a quiet one (declines
// every question) until set.
Interaction& interaction();
void set_interaction(Interaction* handler);

// Installs an interaction for the guard's lifetime and puts the one before it back,
// so no command leaves the logic talking to an object that has gone.
class ScopedInteraction {
 public:
  explicit ScopedInteraction(Interaction& handler) : previous_(&interaction()) { set_interaction(&handler); }
  ~ScopedInteraction() { set_interaction(previous_); }
  ScopedInteraction(const ScopedInteraction&) = delete;
  ScopedInteraction& operator=(const ScopedInteraction&) = delete;

 private:
  Interaction* previous_;
};

// Installs an interaction for the calling thread only, for the guard's lifetime:
// workers that convert files side by side each get their own answers and keep
// their messages apart. Other threads keep what they had.
class ThreadInteraction {
 public:
  explicit ThreadInteraction(Interaction& handler);
  ~ThreadInteraction();
  ThreadInteraction(const ThreadInteraction&) = delete;
  ThreadInteraction& operator=(const ThreadInteraction&) = delete;

 private:
  Interaction* previous_;
};

}  // namespace dravik
