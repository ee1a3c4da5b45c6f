// The About box of Tarvo_MJ, run in this process: its template, Escape that
// does not close it, the link that opens the kit's help page, and OK.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devices/tilegame/tile_game.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/message_queue.h"
#include "platform/gui/resources.h"
#include "platform/gui/responders.h"
#include "platform/gui/window.h"
#include "tests/support/dialog_fit.h"

namespace {

// A private message number above WM_USER that steps the action list from the dialog's own queue.
constexpr unsigned kNextAction = plat::WM_USER + 7;

// Runs dialog 111 with tile_about_proc; once it is open, each action runs in
// turn from the dialog's own queue. Returns the dialog's result.
intptr_t run_about(std::vector<std::function<void(plat::Window*)>> actions) {
  plat::ensure_application();
  register_tile_resources();
  const plat::DialogTemplate* about = plat::find_dialog(TILE_ABOUT_DIALOG);
  // -100 lets a test tell a missing template apart from the dialog's own results.
  if (about == nullptr) return -100;
  // next and actions are captured by reference; this is sound because proc is used only inside
  // dialog_box, before run_about returns.
  size_t next = 0;
  auto proc = [&](plat::Window* dialog, unsigned message, plat::WParam wparam, plat::LParam lparam) {
    // Each kNextAction runs one action and posts the next. Once the list is used up nothing more
    // is posted, so every caller ends its list with an action that closes the dialog.
    if (message == kNextAction) {
      if (next < actions.size()) {
        actions[next++](dialog);
        plat::post_message(dialog, kNextAction, 0, 0);
      }
      // The stepping message is reported handled and never reaches tile_about_proc.
      return true;
    }
    const bool handled = tile_about_proc(dialog, message, wparam, lparam);
    // Posted after WM_INITDIALOG has been handled, so the first action runs from the queue once
    // the controls exist rather than inside initialisation.
    if (message == plat::WM_INITDIALOG) plat::post_message(dialog, kNextAction, 0, 0);
    return handled;
  };
  return plat::dialog_box(*about, nullptr, proc);
}

TEST(TileAbout, TemplateHasTheTextsAndControls) {
  register_tile_resources();
  const plat::DialogTemplate* t = plat::find_dialog(TILE_ABOUT_DIALOG);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->caption, "Tarvo_MJ");
  EXPECT_EQ(t->x, 42);
  EXPECT_EQ(t->y, 36);
  EXPECT_EQ(t->width, 214);
  EXPECT_EQ(t->height, 119);
  EXPECT_EQ(t->font_family, "宋体");
  EXPECT_EQ(t->font_points, 9);
  // The checks below index controls by their position in the template, so the order is part of
  // what is tested.
  ASSERT_EQ(t->controls.size(), 6u);
  const plat::ControlTemplate& ok = t->controls[0];
  EXPECT_EQ(ok.kind, plat::ControlKind::DefaultPushButton);
  EXPECT_EQ(ok.id, 1004);
  EXPECT_EQ(ok.text, "确  定");
  EXPECT_EQ(t->controls[1].kind, plat::ControlKind::Icon);
  EXPECT_EQ(t->controls[1].icon_id, 109);
  EXPECT_EQ(t->controls[2].text, "Tarvo_MJ软件 V1.2");
  EXPECT_EQ(t->controls[3].text, "本软件用来演示如何使用Tarvo制作窗口游戏。");
  EXPECT_EQ(t->controls[4].text,
            "游戏规则：鼠标左键拖动麻将使之变红，右键点击变红麻将使之消失，所有麻将消失后就过关。");
  EXPECT_EQ(t->controls[5].kind, plat::ControlKind::FlatButton);
  EXPECT_EQ(t->controls[5].id, 1005);
  EXPECT_EQ(t->controls[5].x, 36);
  EXPECT_EQ(t->controls[5].y, 58);
}

TEST(TileAbout, MenuBarHasTheGameAndHelpMenus) {
  register_tile_resources();
  const plat::MenuTemplate* menu = plat::find_menu(TILE_MENU);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->size(), 2u);
  EXPECT_EQ((*menu)[0].text, "游戏(&G)");
  ASSERT_EQ((*menu)[0].submenu.size(), 3u);
  EXPECT_EQ((*menu)[0].submenu[0].text, "开始新游戏(&N)");
  EXPECT_EQ((*menu)[0].submenu[0].id, 40006);
  EXPECT_TRUE((*menu)[0].submenu[1].is_separator());
  EXPECT_EQ((*menu)[0].submenu[2].text, "退出(&E)");
  EXPECT_EQ((*menu)[0].submenu[2].id, 40007);
  EXPECT_EQ((*menu)[1].text, "帮助(&H)");
  ASSERT_EQ((*menu)[1].submenu.size(), 1u);
  EXPECT_EQ((*menu)[1].submenu[0].text, "关于(&About)...");
  EXPECT_EQ((*menu)[1].submenu[0].id, 40008);
}

TEST(TileAbout, EscapeKeepsItOpenTheLinkOpensTheHelpPageAndOkClosesIt) {
  plat::ScopedResponders responders;
  std::vector<plat::ShellRequest> opened;
  responders.shell([&](const plat::ShellRequest& request) {
    opened.push_back(request);
    return true;
  });
  bool open_after_escape = false;
  std::string link;
  // The actions run in order: Escape via IDCANCEL, an unknown command 9999, a check that the
  // dialog is still open plus a link click, then OK.
  const intptr_t result = run_about({
      [](plat::Window* d) { plat::send_message(d, plat::WM_COMMAND, plat::IDCANCEL, 0); },
      [](plat::Window* d) { plat::send_message(d, plat::WM_COMMAND, plat::make_wparam(9999, 0), 0); },
      [&](plat::Window* d) {
        // Still finding the OK item here shows that neither Escape nor the unknown command closed
        // the dialog.
        open_after_escape = plat::has_item(d, ID_ABOUT_OK);
        link = plat::item_text(d, ID_ABOUT_LINK);
        plat::click_item(d, ID_ABOUT_LINK);
      },
      [](plat::Window* d) { plat::click_item(d, ID_ABOUT_OK); },
  });
  // OK ends the dialog with 0.
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(open_after_escape);
  // The link shows the page's name and opens the page beside the program.
  EXPECT_EQ(link, "DRAVIK.html");
  const std::string address = tile_help_address();
  EXPECT_EQ(address.rfind("file://", 0), 0u) << address;
  EXPECT_NE(address.find("/DRAVIK.html"), std::string::npos) << address;
  // The single link click produces exactly one shell request, and its target is the same address
  // tile_help_address returns.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].action, plat::ShellAction::Url);
  EXPECT_EQ(opened[0].target, address);
}

// At the dialog's font the rules wrap in their box and show in full, every
// other text and the link show whole, and the icon shows its picture.
TEST(TileAbout, NothingIsClippedAndTheRulesWrap) {
  std::vector<std::string> clipped;
  bool rules_wrap = false;
  // This runs while the dialog is open, so its widgets are laid out at the dialog's font.
  run_about({[&](plat::Window* d) {
               QWidget* box = plat::top_level_widget(d);
               clipped = kit_test::clipped_contents(box);
               for (QLabel* label : box->findChildren<QLabel*>())
                 if (label->text().startsWith(QStringLiteral("游戏规则"))) rules_wrap = label->wordWrap();
             },
             [](plat::Window* d) { plat::click_item(d, ID_ABOUT_OK); }});
  // Each clipped text is reported as its own failure, so all of them show at once.
  for (const std::string& what : clipped) ADD_FAILURE() << what;
  EXPECT_TRUE(rules_wrap);
}

TEST(TileAbout, CloseBoxEndsItWithZero) {
  const intptr_t result = run_about({
      [](plat::Window* d) { plat::post_message(d, plat::WM_CLOSE, 0, 0); },
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
