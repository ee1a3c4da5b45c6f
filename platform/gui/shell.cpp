#include "platform/gui/shell.h"

#include <filesystem>

#include <QCoreApplication>

#include "platform/base/files.h"
#include "platform/base/process.h"
#include "platform/gui/responders_impl.h"

namespace plat {

namespace {
bool ask_responder(ShellAction action, const std::string& target, bool* result) {
  if (auto& responder = responders().shell) {
    *result = responder(ShellRequest{action, target});
    return true;
  }
  return false;
}
}  // namespace

bool start_editor(const std::string& path) {
  bool result = false;
  if (ask_responder(ShellAction::Editor, path, &result)) return result;
  return kit::start_text_editor(path);
}

bool open_url(const std::string& url) {
  bool result = false;
  if (ask_responder(ShellAction::Url, url, &result)) return result;
  return kit::open_with_desktop(url);
}

bool show_help(const std::string& name) {
  bool result = false;
  if (ask_responder(ShellAction::Help, name, &result)) return result;
  std::vector<std::string> names{name};
  if (!std::filesystem::path(name).has_extension()) names.push_back(name + ".html");
  std::vector<std::string> folders;
  if (QCoreApplication::instance()) folders.push_back(QCoreApplication::applicationDirPath().toStdString());
  folders.push_back(".");
  for (const std::string& folder : folders) {
    for (const std::string& candidate : names) {
      const std::string path = kit::join_path(folder, candidate);
      if (kit::file_exists(path)) {
        return kit::open_with_desktop(std::filesystem::absolute(path).string());
      }
    }
  }
  return false;
}

}  // namespace plat
