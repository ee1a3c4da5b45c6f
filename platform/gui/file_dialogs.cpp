#include "platform/gui/file_dialogs.h"

#include <filesystem>

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeDatabase>

#include "platform/base/files.h"
#include "platform/gui/application.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/message_queue_impl.h"
#include "platform/gui/responders_impl.h"
#include "platform/gui/window_impl.h"

namespace plat {

namespace {

// "*.bmp;*.jpg" -> "Shown text (*.bmp *.jpg)", the form Qt reads patterns from
// (the dialogs hide the part in brackets). "*.*" means every file, as on the
// system the filters were written for, names without a dot too.
QString qt_filter(const FileFilter& filter) {
  QStringList patterns = QString::fromStdString(filter.pattern).split(';', Qt::SkipEmptyParts);
  for (QString& pattern : patterns) {
    pattern = pattern.trimmed();
    if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
  }
  return QString::fromStdString(filter.text) + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")");
}

// Types and icons by name alone. The stock provider reads a file whose name
// says nothing, to sniff its type; a file that never answers (/proc/kmsg, a
// stalled network mount) then blocks the dialog's listing, and the dialog
// waits for that on the window thread when it closes.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::icon(Folder);
    const QIcon themed = QIcon::fromTheme(mime_type(info).iconName());
    return themed.isNull() ? QFileIconProvider::icon(File) : themed;
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);
    const QMimeType mime = mime_type(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  static QMimeType mime_type(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
};

// An open dialog takes a typed name that exists as typed; only a name that
// does not exist is tried with the default extension.
class KitFileDialog : public QFileDialog {
 public:
  KitFileDialog(QWidget* parent, const QString& title, const QString& folder, QString open_extension)
      : QFileDialog(parent, title, folder), open_extension_(std::move(open_extension)) {
    // One provider for the process: the dialog's listing thread may still use
    // it while the dialog goes away.
    static auto* const icons = new NameOnlyIconProvider;
    setIconProvider(icons);
  }
  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptOpen && !open_extension_.isEmpty() && files.size() == 1) {
      const QFileInfo typed(files.front());
      const QFileInfo completed(files.front() + '.' + open_extension_);
      // Into the name box itself: selectFile() leaves a box that has the focus alone.
      auto* name_box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name_box && !typed.exists() && typed.suffix().isEmpty() && completed.isFile())
        name_box->setText(completed.absoluteFilePath());
    }
    QFileDialog::accept();
  }

 private:
  QString open_extension_;
};

std::string start_folder(const FileDialogRequest& request) {
  if (!request.initial_folder.empty()) return request.initial_folder;
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

// Runs a Qt file dialog modally in the layer's loop; the chosen path or nothing.
std::optional<std::string> run_dialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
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
  std::error_code error;
  const bool open_existing = request.mode == FileDialogMode::Open && std::filesystem::exists(path, error);
  if (!open_existing && !request.default_extension.empty() && !path.filename().empty() && !path.has_extension()) {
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
  const QString extension = QString::fromStdString(request.default_extension);
  const bool open = request.mode == FileDialogMode::Open;
  KitFileDialog dialog(request.owner && is_window(request.owner) ? request.owner->top : nullptr,
                       QString::fromStdString(request.title), QString::fromStdString(start_folder(request)),
                       open ? extension : QString());
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << qt_filter(filter);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(filters);
  if (open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The program asks its own question before it replaces a file, where it should.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(extension);
  }
  return run_dialog(dialog);
}

std::optional<std::string> choose_folder(Window* owner, const std::string& title) {
  ensure_application();
  if (auto responder = responders().folder) {
    std::optional<std::string> folder = responder(FolderRequest{owner, title});
    if (!folder || folder->empty() || !kit::folder_exists(*folder)) return std::nullopt;
    return std::filesystem::absolute(*folder).lexically_normal().string();
  }
  KitFileDialog dialog(owner && is_window(owner) ? owner->top : nullptr, QString::fromStdString(title),
                       QDir::currentPath(), QString());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return run_dialog(dialog);
}

}  // namespace plat
