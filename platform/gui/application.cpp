#include "platform/gui/application.h"

#include <QApplication>

namespace plat {

Application::Application(int& argc, char** argv) {
  if (!QCoreApplication::instance()) app_ = std::make_unique<QApplication>(argc, argv);
}

Application::~Application() = default;

void ensure_application() {
  if (QCoreApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kit";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
}

}  // namespace plat
