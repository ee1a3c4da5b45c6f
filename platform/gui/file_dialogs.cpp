#include "platform/gui/file_dialogs.h"

#include <filesystem>

#include <QDir>
#include <QFileDialog>

#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/responders_impl.h"
#include "platform/gui/window_impl.h"

namespace plat {

namespace {

// "*.bmp;*.jpg" -> "Shown text (*.bmp *.jpg)", the form Qt reads patterns from.
QString qt_filter(const FileFilter& filter) {
  QString pattern = QString::fromStdString(filter.pattern);
  pattern.replace(';', ' ');
  return QString::fromStdString(filter.text) + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

std::string start_folder(const FileDialogRequest& request) {
  if (!request.initial_folder.empty()) return request.initial_folder;
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

// Runs a Qt file dialog modally in the layer's loop; the chosen path or nothing.
std::optional<std::string> run_dialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  bool finished = false;
  QObject::connect(&dialog, &QFileDialog::finished, [&finished] {
    finished = true;
    this_thread_queue().interrupt();
  });
  dialog.open();
  if (!run_modal_loop([&finished] { return finished; })) return std::nullopt;
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::string complete_file_name(const FileDialogRequest& request, const std::string& typed) {
  std::filesystem::path path(typed);
  if (path.is_relative()) path = std::filesystem::path(start_folder(request)) / path;
  if (!request.default_extension.empty() && !path.filename().empty() && !path.has_extension()) {
    path += "." + request.default_extension;
  }
  return path.lexically_normal().string();
}

std::optional<std::string> file_dialog(const FileDialogRequest& request) {
  ensure_application();
  if (auto responder = responders().file_dialog) {
    const std::optional<std::string> typed = responder(request);
    if (!typed || typed->empty()) return std::nullopt;
    std::string path = complete_file_name(request, *typed);
    // Like the real dialog, an open dialog gives only existing files.
    if (request.mode == FileDialogMode::Open && !kit::file_exists(path)) return std::nullopt;
    return path;
  }
  QFileDialog dialog(request.owner && is_window(request.owner) ? request.owner->top : nullptr,
                     QString::fromStdString(request.title),
                     QString::fromStdString(start_folder(request)));
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << qt_filter(filter);
  dialog.setNameFilters(filters);
  if (request.mode == FileDialogMode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  }
  dialog.setDefaultSuffix(QString::fromStdString(request.default_extension));
  return run_dialog(dialog);
}

std::optional<std::string> choose_folder(Window* owner, const std::string& title) {
  ensure_application();
  if (auto responder = responders().folder) {
    std::optional<std::string> folder = responder(FolderRequest{owner, title});
    if (!folder || folder->empty() || !kit::folder_exists(*folder)) return std::nullopt;
    return std::filesystem::absolute(*folder).lexically_normal().string();
  }
  QFileDialog dialog(owner && is_window(owner) ? owner->top : nullptr, QString::fromStdString(title),
                     QDir::currentPath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return run_dialog(dialog);
}

}  // namespace plat
