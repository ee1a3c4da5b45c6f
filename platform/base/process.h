// Starting other programs without waiting for them.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Opens a text file for the user: the command in $DRAVIK_EDITOR when set (split into
// words by command_words, the path appended as one more argument), otherwise the
// desktop's default handler (xdg-open). False when the program could not be started.
bool start_text_editor(const std::string& path);

// The words of a command held in a variable such as $EDITOR ("code --wait"), split
// as a shell splits a plain command line: blanks separate words; '...' keeps its
// text as it is; "..." keeps it but for \" \\ \$ \` ; a \ outside quotes keeps
// the next byte. Nothing is evaluated: $, `, ;, | and the like are plain text.
// nullopt for no word at all or an unclosed quote.
std::optional<std::vector<std::string>> command_words(std::string_view text);

// Opens a web address or a document with the desktop's default handler.
bool open_with_desktop(const std::string& target);

// Starts argv[0] (looked up in PATH) with the rest as its arguments, detached;
// false when it could not be started.
bool start_detached(const std::vector<std::string>& argv);
bool start_detached(const std::string& program, const std::string& argument);

}  // namespace kit
