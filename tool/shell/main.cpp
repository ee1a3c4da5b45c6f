// Dravik-Pixmolt: the window of the picture conversion and ROM tool. A file
// named on the command line (a file manager's "open with", the desktop
// entry's %f) opens at start as the open command would open it.
#include <cstdio>

#include "platform/gui/application.h"
#include "platform/gui/messages.h"
#include "tool/shell/main_arguments.h"
#include "tool/shell/main_window.h"

int main(int argc, char** argv) {
  // Before the application: the version needs no display.
  if (dravik::version_argument(argc, argv)) {
    std::printf("Dravik-Pixmolt %s\n", KIT_VERSION);  // the project's version, set by the build
    return 0;
  }
  plat::Application application(argc, argv);  // takes Qt's own options out of argv
  return dravik::tool_main(plat::SW_SHOWNORMAL, dravik::file_argument(argc, argv));
}
