// Dravik-Pixmolt: the window of the picture conversion and ROM tool.
#include "platform/gui/application.h"
#include "platform/gui/messages.h"
#include "tool/shell/main_window.h"

int main(int argc, char** argv) {
  plat::Application application(argc, argv);
  return dravik::tool_main(plat::SW_SHOWNORMAL);
}
