// Starting other programs without waiting for them.
#pragma once
#include <string>

namespace kit {

// Opens a text file for the user: the command in $DRAVIK_EDITOR when set (the path
// appended as one argument), otherwise the desktop's default handler (xdg-open).
// Returns false when the program could not be started.
bool start_text_editor(const std::string& path);

// Opens a web address or a document with the desktop's default handler.
bool open_with_desktop(const std::string& target);

// Starts argv[0] with the arguments, detached; false when it could not be started.
bool start_detached(const std::string& program, const std::string& argument);

}  // namespace kit
