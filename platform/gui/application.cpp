#include "platform/gui/application.h"

#include "platform/gui/style.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace plat {

namespace {

std::string program_name(int argc, char** argv) {
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return "program";
  const std::string_view path = argv[0];
  const size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0;
}

// The platform Qt will use: "-platform NAME" on the command line, else
// QT_QPA_PLATFORM; "" for Qt's default (the desktop's X or Wayland).
std::string chosen_platform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") return argv[i + 1];
  const char* variable = std::getenv("QT_QPA_PLATFORM");
  return variable != nullptr ? variable : "";
}

// Whether every platform in a list such as "wayland;xcb" shows windows on a
// desktop's display (offscreen, vnc, linuxfb and the like need none).
bool needs_display(const std::string& platforms) {
  if (platforms.empty()) return true;
  size_t start = 0;
  while (start <= platforms.size()) {
    size_t end = platforms.find(';', start);
    if (end == std::string::npos) end = platforms.size();
    std::string name = platforms.substr(start, end - start);
    name = name.substr(0, name.find(':'));  // "xcb:option=..."
    if (!name.empty() && name != "xcb" && name.rfind("wayland", 0) != 0) return false;
    start = end + 1;
  }
  return true;
}

std::string g_program;  // for the no-display line, while the application is being made

[[noreturn]] void no_display(const std::string& program, const std::string& detail) {
  std::fprintf(stderr,
               "%s: no display found (%s); a desktop program needs DISPLAY (X) or WAYLAND_DISPLAY "
               "(Wayland), or QT_QPA_PLATFORM=offscreen to run without a screen\n",
               program.c_str(), detail.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// While the application is being made: Qt's own lines about a display it
// cannot reach are held back; a fatal one becomes the single no-display line.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> g_held;
QtMessageHandler g_previous_handler = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    no_display(g_program, display != nullptr && *display != 0
                              ? "cannot connect to DISPLAY=" + std::string(display)
                              : "the platform plugin could not start");
  }
  g_held.push_back({type, context.category ? context.category : "", text});
}

void release_held_messages() {
  qInstallMessageHandler(g_previous_handler);
  for (const HeldMessage& held : g_held) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    qt_message_output(held.type, context, held.text);
  }
  g_held.clear();
}

// Qt's own texts (standard buttons, file dialogs) in the desktop's language,
// from the catalogues Qt ships. A language without one keeps English.
void install_qt_translations() {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), folder) ||
      translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

Application::Application(int& argc, char** argv) {
  if (QCoreApplication::instance()) return;
  g_program = program_name(argc, argv);
  if (needs_display(chosen_platform(argc, argv)) && !set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    no_display(g_program, "neither DISPLAY nor WAYLAND_DISPLAY is set");
  g_previous_handler = qInstallMessageHandler(hold_message);
  app_ = std::make_unique<QApplication>(argc, argv);
  release_held_messages();
  install_style();
  install_qt_translations();
}

Application::~Application() = default;

void ensure_application() {
  if (QCoreApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kit";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
  install_style();
  install_qt_translations();
}

}  // namespace plat
