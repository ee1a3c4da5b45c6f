// Files dropped on a window: accepted only where the program asked for them,
// handed over through the queue as WM_DROPFILES, one drop at a time.
#include <string>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include "platform/gui/file_drops.h"
#include "tests/platform/gui/recorder.h"

namespace {

using namespace plat;

// Drags `urls` over the window's frame and drops them; whether it was taken.
bool drop(Window* window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(top_level_widget(window), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(top_level_widget(window), &dropped);
  return dropped.isAccepted();
}

// Paths in the build folder: a drop names files, it does not open them.
std::string in_build(const std::string& name) { return std::string(KIT_BINARY_DIR) + "/drops/" + name; }

QUrl local(const std::string& name) { return QUrl::fromLocalFile(QString::fromStdString(in_build(name))); }

TEST(FileDrops, ComeThroughTheQueueOneDropAtATime) {
  Recorder r;
  EXPECT_FALSE(drop(r.window, {local("a b.bmp")})) << "taken without being asked for";
  accept_dropped_files(r.window, true);
  ASSERT_TRUE(drop(r.window, {local("a b.bmp"), local("c.jpg")}));
  ASSERT_TRUE(drop(r.window, {local("second")}));
  EXPECT_FALSE(drop(r.window, {QUrl("https://example.org/x.bmp")}));
  EXPECT_TRUE(r.of(WM_DROPFILES).empty()) << "the program ran inside the drag";
  dispatch_pending_messages();
  EXPECT_EQ(r.of(WM_DROPFILES).size(), 2u);
  EXPECT_EQ(take_dropped_files(r.window), (std::vector<std::string>{in_build("a b.bmp"), in_build("c.jpg")}));
  EXPECT_EQ(take_dropped_files(r.window), (std::vector<std::string>{in_build("second")}));
  EXPECT_TRUE(take_dropped_files(r.window).empty());
  accept_dropped_files(r.window, false);
  EXPECT_FALSE(drop(r.window, {local("a b.bmp")}));
}

}  // namespace
