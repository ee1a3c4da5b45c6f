#include "platform/gui/file_drops.h"

#include <deque>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QUrl>

#include "platform/gui/message_queue.h"
#include "platform/gui/window_impl.h"

namespace plat {

namespace {

// Local file paths a drag carries; empty when it carries anything else too.
std::vector<std::string> local_files(const QMimeData* data) {
  std::vector<std::string> paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    paths.push_back(url.toLocalFile().toStdString());
  }
  return paths;
}

// Watches the window's frame for drags; keeps the drops until the program
// takes them. The drop itself only queues WM_DROPFILES: what the program does
// with the files (loaders, message boxes) runs from its own loop, after the
// drag has ended.
class DropCatcher : public QObject {
 public:
  DropCatcher(Window* window, QWidget* frame) : QObject(frame), window_(window) {
    setObjectName(QStringLiteral("kit_drop_catcher"));
  }
  std::deque<std::vector<std::string>> drops;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (local_files(drag->mimeData()).empty()) {
          drag->ignore();
        } else {
          drag->setDropAction(Qt::CopyAction);
          drag->accept();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths = local_files(drop->mimeData());
        if (paths.empty()) {
          drop->ignore();
          return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        drops.push_back(std::move(paths));
        post_message(window_, WM_DROPFILES, 0, 0);
        return true;
      }
      default:
        return false;
    }
  }

 private:
  Window* window_;
};

DropCatcher* catcher_of(Window* window) {
  if (!is_window(window) || window->top == nullptr) return nullptr;
  return window->top->findChild<DropCatcher*>(QStringLiteral("kit_drop_catcher"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void accept_dropped_files(Window* window, bool accept) {
  if (!is_window(window) || window->top == nullptr) return;
  DropCatcher* catcher = catcher_of(window);
  if (accept && catcher == nullptr) {
    catcher = new DropCatcher(window, window->top);
    window->top->installEventFilter(catcher);
  } else if (!accept && catcher != nullptr) {
    delete catcher;  // its drops go with it
  }
  window->top->setAcceptDrops(accept);
}

std::vector<std::string> take_dropped_files(Window* window) {
  DropCatcher* catcher = catcher_of(window);
  if (catcher == nullptr || catcher->drops.empty()) return {};
  std::vector<std::string> paths = std::move(catcher->drops.front());
  catcher->drops.pop_front();
  return paths;
}

}  // namespace plat
