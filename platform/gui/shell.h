// Handing things to other programs: the text editor, the web browser, help.
//
// A handler that cannot be started, or that ends with a failure within a
// moment (as xdg-open does when it finds nothing to open a file with), is
// reported in a message box that names the file, so that the user can open it
// by hand; the call then returns false. While the layer waits for that
// moment the thread's messages go on being dispatched.
#pragma once
#include <string>

namespace plat {

// Opens a text file in an editor: $DRAVIK_EDITOR when set (the path as one
// argument), otherwise the desktop's handler.
bool start_editor(const std::string& path);
// Opens a web address (or any document) with the desktop's handler.
bool open_url(const std::string& url);
// Shows a help document: `name` is looked up as a file beside the program,
// then in the current folder (with ".html" appended when it has no extension),
// and opened with the desktop's handler. A message box says so when none was
// found.
bool show_help(const std::string& name);

// The address (file://...) of the help page `name` beside the program, as
// the About boxes' links open it.
std::string help_page_address(const std::string& name);

// What a message box names for a target: the local path of a file address,
// the target itself otherwise.
std::string shown_target(const std::string& target);

}  // namespace plat
