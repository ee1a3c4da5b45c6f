// The layers' directions: the rules on cases that must pass and must fail,
// then every #include of the tree.
#include <gtest/gtest.h>

#include <string>

#include "tests/layers/layer_rules.h"

namespace {

// One include to judge: the including file from the source root, the name as written, whether it
// was in angle brackets, and whether it should be allowed.
struct Case {
  const char* file;
  const char* include;
  bool angled;
  bool allowed;
};

// A name with no slash, like dual.h, counts as a file beside the includer. An angled name counts
// as Qt only when it is Q followed by a letter, so vector passes. A device file outside the edge
// list may not use even QUrl. A test reaches only its own folder of tests plus the shared support.
// A folder that no layer holds is refused.
const Case kCases[] = {
    // Downwards, and within a layer.
    {"platform/gui/window.cpp", "platform/base/files.h", false, true},
    {"platform/gui/window.cpp", "platform/thread/thread.h", false, true},
    {"tool/cli/main.cpp", "tool/convert/convert.h", false, true},
    {"tool/convert/x.cpp", "tool/text/comments.h", false, true},
    {"tool/shell/x.cpp", "tool/rom/builder.h", false, true},
    {"tarvo/src/x.cpp", "platform/gui/window.h", false, true},
    {"devices/dual/x.cpp", "tarvo/include/tarvo.h", false, true},
    {"devices/dual/x.cpp", "devices/common/date.h", false, true},
    {"devices/dual/x.cpp", "dual.h", false, true},
    // Upwards or sideways.
    {"platform/base/x.cpp", "platform/gui/window.h", false, false},
    {"platform/thread/x.cpp", "platform/gui/window.h", false, false},
    {"tool/text/x.cpp", "tool/convert/convert.h", false, false},
    {"tool/convert/x.cpp", "tool/rom/faf_comments.h", false, false},
    {"tool/rom/x.cpp", "tool/convert/picture.h", false, false},
    {"tool/cli/x.cpp", "tool/shell/window_state.h", false, false},
    {"tool/cli/x.cpp", "platform/gui/window.h", false, false},
    {"tarvo/src/x.cpp", "devices/dual/dual.h", false, false},
    {"devices/dual/x.cpp", "tarvo/src/state.h", false, false},
    {"devices/dual/x.cpp", "devices/organizer/lcd.h", false, false},
    {"devices/common/x.cpp", "devices/dual/dual.h", false, false},
    {"tool/convert/x.cpp", "tests/support/png_fixture.h", false, false},
    {"platform/gui/x.cpp", "bench/x.h", false, false},
    // Qt through the platform layer, or in a named edge file.
    {"platform/gui/x.cpp", "QWidget", true, true},
    {"devices/tilegame/tile_about.cpp", "QUrl", true, false},
    {"devices/dual/x.cpp", "QImage", true, false},
    {"tool/convert/x.cpp", "QImage", true, false},
    {"tarvo/src/state.h", "QImage", true, false},
    {"tarvo/src/golden_png.cpp", "QImage", true, true},
    {"tool/shell/about_dialog.cpp", "QPainter", true, true},
    {"tool/shell/main_window.cpp", "QPainter", true, false},
    {"devices/dual/x.cpp", "vector", true, true},
    // Tests: any layer, their own folder, the shared support.
    {"tests/devices/dual/x.cpp", "tarvo/src/state.h", false, true},
    {"tests/devices/dual/x.cpp", "tests/devices/dual/rom_glyphs.h", false, true},
    {"tests/devices/dual/x.cpp", "tests/support/program_run.h", false, true},
    {"tests/devices/dual/x.cpp", "tests/tarvo/support.h", false, true},
    {"tests/devices/dual/x.cpp", "tests/devices/tilegame/game_run.h", false, false},
    {"tests/tool/cli/x.cpp", "gtest/gtest.h", true, true},
    {"tool/cli/x.cpp", "gtest/gtest.h", true, false},
    {"fuzz/x.cpp", "tests/support/hostile_pictures.h", false, true},
    {"fuzz/x.cpp", "platform/gui/window.h", false, false},
    // A folder no layer holds.
    {"newfolder/x.cpp", "platform/base/files.h", false, false},
};

TEST(Layering, RulesAllowDownwardsAndRefuseUpwardsAndSideways) {
  for (const Case& c : kCases) {
    // The reason is printed with each mismatch, so the message shows why an allowed case was
    // refused.
    const std::string reason = kit_test::forbidden_include(c.file, {c.include, c.angled});
    EXPECT_EQ(reason.empty(), c.allowed) << c.file << " includes " << c.include << ": " << reason;
  }
}

// The reason must name the includer's layer and the target's layer, not the header. It must also
// list what is allowed, which here includes tool/text.
TEST(Layering, AReasonNamesBothLayersAndWhatIsAllowed) {
  const std::string reason = kit_test::forbidden_include("tool/convert/c_picture_reader.cpp",
                                                         {"tool/rom/faf_comments.h", false});
  EXPECT_NE(reason.find("tool/convert may not include tool/rom"), std::string::npos) << reason;
  EXPECT_NE(reason.find("tool/text"), std::string::npos) << reason;
}

TEST(Layering, EveryIncludeOfTheTreeKeepsToTheLayers) {
  const auto breaches = kit_test::check_tree(KIT_SOURCE_DIR);
  for (const kit_test::IncludeBreach& b : breaches)
    ADD_FAILURE() << b.file << ":" << b.line << ": #include " << b.include << ": " << b.reason;
  EXPECT_TRUE(breaches.empty());
}

}  // namespace
