// Handing things to other programs: the text editor, the web browser, help.
#pragma once
#include <string>

namespace plat {

// Opens a text file in an editor: $DRAVIK_EDITOR when set (the path as one
// argument), otherwise the desktop's handler. False when nothing started.
bool start_editor(const std::string& path);
// Opens a web address (or any document) with the desktop's handler.
bool open_url(const std::string& url);
// Shows a help document: `name` is looked up as a file beside the program,
// then in the current folder (with ".html" appended when it has no extension),
// and opened with the desktop's handler. False when none was found.
bool show_help(const std::string& name);

}  // namespace plat
