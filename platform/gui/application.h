// The Qt application object every window needs. A program makes one
// Application in main(); tests call ensure_application(), which also selects
// the display-less "offscreen" platform when no platform is chosen.
#pragma once
#include <memory>

class QApplication;

namespace plat {

class Application {
 public:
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
