// The Qt application object every window needs. A program makes one
// Application in main(); tests call ensure_application(), which also selects
// the display-less "offscreen" platform when no platform is chosen. Both load
// Qt's own translations for the desktop's language.
#pragma once
#include <memory>

class QApplication;

namespace plat {

class Application {
 public:
  // Without a display to show windows on (no DISPLAY, no WAYLAND_DISPLAY, or
  // one that cannot be reached) it says so in one line on stderr and ends the
  // process with exit code 1; QT_QPA_PLATFORM=offscreen runs without one.
  Application(int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

 private:
  std::unique_ptr<QApplication> app_;
};

// Makes a process-wide application if none exists yet (QT_QPA_PLATFORM
// defaults to "offscreen" then). Must be called on the thread that will be
// the UI thread.
void ensure_application();

}  // namespace plat
