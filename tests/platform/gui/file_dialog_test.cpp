// The real file dialogs, driven through their widgets the way a user would:
// what they list, what a typed name becomes, what they ask, and that they
// never read the files they list.
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/file_dialogs.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;

fs::path fresh_folder(const std::string& name) {
  fs::path folder = fs::path(::testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The names the dialog's file list shows now.
QStringList listed_names(QFileDialog* dialog) {
  QStringList names;
  auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
  if (!view || !view->model()) return names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < view->model()->rowCount(root); ++row)
    names << view->model()->index(row, 0, root).data().toString();
  return names;
}

// What happened while one real dialog was open.
struct DialogRun {
  std::optional<std::string> result;
  QStringList listed;          // the file list after the last filter was chosen
  QStringList shown_filters;   // the texts of the type box
  QStringList boxes;           // texts of message boxes that appeared
};

// Opens `request` as a real dialog; once it lists `wait_for`, picks the filter
// whose text starts with `filter` (if any), types `typed` and presses Enter.
// Message boxes that appear are noted and dismissed; a dialog still open
// afterwards is cancelled.
DialogRun run_real_dialog(const FileDialogRequest& request, const QString& wait_for, const QString& filter,
                          const QString& typed) {
  DialogRun run;
  int state = 0;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      run.boxes << box->text();
      box->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) return;
    if (state == 0) {
      if (!listed_names(dialog).contains(wait_for)) return;
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      for (int i = 0; types && i < types->count(); ++i) run.shown_filters << types->itemText(i);
      // Down arrows on the closed box, as on a keyboard, until the filter is chosen.
      for (int i = 0; types && !filter.isEmpty() && !types->currentText().startsWith(filter) && i < types->count();
           ++i)
        QTest::keyClick(types, Qt::Key_Down);
      state = 1;
    } else if (state == 1) {  // the list, once the dialog has applied the filter
      run.listed = listed_names(dialog);
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, typed);
      // Enter is posted: what it starts (a box of the dialog's own) runs its
      // own loop, in which this driver must be free to answer it.
      QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
      QCoreApplication::postEvent(name, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
      state = 2;
    } else {
      dialog->reject();  // Enter did not end it
      driver.stop();
    }
  });
  driver.start(5);
  run.result = file_dialog(request);
  return run;
}

FileDialogRequest request_in(const fs::path& folder, FileDialogMode mode, std::vector<FileFilter> filters) {
  FileDialogRequest request;
  request.mode = mode;
  request.title = mode == FileDialogMode::Open ? "DRAVIK打开数据文件" : "DRAVIK保存数据文件";
  request.filters = std::move(filters);
  request.initial_folder = folder.string();
  request.default_extension = "bpp";
  return request;
}

struct RealDialogCase {
  const char* what;
  FileDialogMode mode;
  const char* filter;         // the filter to choose, by the start of its text; "" = the first
  const char* typed;
  const char* expected_name;  // in the folder; "" = nothing chosen
  bool lists_myrom;           // whether the list shows the name without a dot
};

void PrintTo(const RealDialogCase& c, std::ostream* out) { *out << c.what; }

class RealFileDialog : public ::testing::TestWithParam<RealDialogCase> {};

TEST_P(RealFileDialog, ListsTypesAndAsksNothingOfItsOwn) {
  const RealDialogCase c = GetParam();
  ensure_application();
  const fs::path folder = fresh_folder("real_file_dialog");
  std::ofstream(folder / "pic.bmp") << "BM";
  std::ofstream(folder / "pic2.bpp") << "x";
  std::ofstream(folder / "old.bpp") << "kept";
  std::ofstream(folder / "myrom") << "ROM";
  const FileDialogRequest request =
      request_in(folder, c.mode, {{"Files(*.bmp *.bpp)", "*.bmp;*.bpp"}, {"All Files(*.*)", "*.*"}});
  const DialogRun run = run_real_dialog(request, "pic.bmp", c.filter, c.typed);
  EXPECT_TRUE(run.boxes.isEmpty()) << c.what << ": " << run.boxes.join(" | ").toStdString();
  if (*c.expected_name) {
    ASSERT_TRUE(run.result.has_value()) << c.what;
    EXPECT_EQ(*run.result, (folder / c.expected_name).string()) << c.what;
  } else {
    EXPECT_FALSE(run.result.has_value()) << c.what;
  }
  EXPECT_EQ(run.listed.contains("myrom"), c.lists_myrom) << c.what << ": " << run.listed.join(",").toStdString();
  // The type box shows the filters' own texts.
  EXPECT_EQ(run.shown_filters.join(" | ").toStdString(), "Files(*.bmp *.bpp) | All Files(*.*)") << c.what;
  std::string kept;
  std::getline(std::ifstream(folder / "old.bpp"), kept);
  EXPECT_EQ(kept, "kept") << c.what;  // choosing a file does not write it
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealFileDialog,
    ::testing::Values(
        RealDialogCase{"all files lists and opens a name without a dot", FileDialogMode::Open, "All Files",
                       "myrom", "myrom", true},
        RealDialogCase{"the picture filter hides it", FileDialogMode::Open, "", "pic.bmp", "pic.bmp", false},
        RealDialogCase{"a name that exists only with the extension gets it", FileDialogMode::Open, "",
                       "pic2", "pic2.bpp", false},
        RealDialogCase{"a save over an existing file asks nothing itself", FileDialogMode::Save, "",
                       "old.bpp", "old.bpp", false},
        RealDialogCase{"a save gets the default extension", FileDialogMode::Save, "All Files", "new",
                       "new.bpp", true}));

// Reads the pending inotify events; the names of files (not folders) opened.
QStringList opened_files(int watch_fd) {
  QStringList names;
  alignas(inotify_event) char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(watch_fd, buffer, sizeof buffer);
    if (got <= 0) break;
    for (char* p = buffer; p < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR) && event->len > 0)
        names << QString::fromUtf8(event->name);
      p += sizeof(inotify_event) + event->len;
    }
  }
  return names;
}

// A file's contents may block a reader for ever (/proc/kmsg): the dialog must
// decide types and icons by name alone, on any thread.
TEST(RealFileDialogListing, NeverOpensTheFilesItLists) {
  ensure_application();
  const fs::path folder = fresh_folder("file_dialog_no_reads");
  for (const char* name : {"kmsg", "myrom", "notes.txt", "pic.bmp", "data.bin", "noext.c"})
    std::ofstream(folder / name) << "#!/bin/sh\n\x89PNG\r\n";
  fs::create_directories(folder / "sub");
  const int watch_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch_fd, 0);
  ASSERT_GE(::inotify_add_watch(watch_fd, folder.c_str(), IN_OPEN), 0);

  FileDialogRequest request = request_in(folder, FileDialogMode::Open, {{"Everything(*)", "*"}});
  QStringList listed, types;
  bool icons_asked = false;
  QTimer driver;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    listed = listed_names(dialog);
    if (!listed.contains("kmsg") || !listed.contains("noext.c")) return;
    // What the views show: the icon and the type of every entry, in both modes.
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(model, nullptr);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
      icons_asked |= !model->index(row, 0, root).data(Qt::DecorationRole).isNull();
      types << model->index(row, 2, root).data().toString();
    }
    dialog->setViewMode(QFileDialog::Detail);
    dialog->findChild<QTreeView*>(QStringLiteral("treeView"))->viewport()->repaint();
    view->viewport()->repaint();
    dialog->reject();
    driver.stop();
  });
  driver.start(5);
  EXPECT_FALSE(file_dialog(request).has_value());
  // The gatherer thread may still be at work: a second dialog over the same
  // folder makes sure everything it started has been seen through.
  request.filters = {{"C Files(*.c)", "*.c"}};
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      if (!listed_names(dialog).contains("noext.c")) return;
      dialog->reject();
      closer.stop();
    }
  });
  closer.start(5);
  file_dialog(request);
  QApplication::processEvents();
  const QStringList opened = opened_files(watch_fd);
  ::close(watch_fd);
  EXPECT_TRUE(icons_asked);
  EXPECT_EQ(types.size(), 7) << types.join(",").toStdString();
  EXPECT_TRUE(opened.isEmpty()) << "read: " << opened.join(", ").toStdString();
}

}  // namespace
