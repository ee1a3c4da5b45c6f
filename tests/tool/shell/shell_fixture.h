// A real main window, started offscreen, driven through the layer's seams:
// the loop is stepped without waiting, the mouse is set and its messages posted,
// dialogs are answered by responders.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/responders.h"
#include "platform/gui/surface.h"

namespace dravik::test {

class ShellTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Steps the loop until the queue is empty after an idle step.
  void pump();
  // Posts a command as the menu or a button would, and runs it.
  void command(int id);
  // Mouse at a client point with the left button up or down.
  void mouse_move(int x, int y, bool down);
  void mouse_down(int x, int y);
  void mouse_up(int x, int y);
  // Drags from one client point to another and releases there.
  void drag(int x0, int y0, int x1, int y1);

  // Runs `action` on the dialog while `command_id` has it open (the action must end it).
  void with_dialog(int command_id, std::function<plat::Window*()> find,
                   std::function<void(plat::Window*)> action);

  // Opens a picture file through the open command (the file dialog answers with it).
  void open_file(const std::string& path);
  // Writes a 24-bit Windows bitmap made by colour_at(x, y) and returns its path.
  std::string write_picture(const std::string& name, int w, int h,
                            const std::function<uint32_t(int, int)>& colour_at);

  uint32_t shown(int x, int y);  // presented colour at a client pixel
  std::string temp_path(const std::string& name);

  plat::ScopedResponders responders_;
  std::vector<plat::FileDialogRequest> file_requests_;
  std::vector<std::string> file_answers_;  // handed out in order; "" cancels
  std::vector<plat::MessageBoxRequest> boxes_;
  int box_answer_ = 1;  // IDOK
  std::vector<plat::ShellRequest> shell_requests_;
  std::vector<std::string> folder_answers_;
};

}  // namespace dravik::test
