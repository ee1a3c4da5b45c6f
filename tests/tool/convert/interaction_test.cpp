// The interaction guard: a command's interaction is in place while it runs and
// gone when it returns, whichever way it returns.
#include "test_support.h"

namespace dravik::test {
namespace {

TEST(ScopedInteraction, InstallsAndPutsThePreviousBack) {
  RecordingInteraction outer, inner;
  {
    ScopedInteraction outer_guard(outer);
    EXPECT_EQ(&interaction(), &outer);
    {
      ScopedInteraction inner_guard(inner);
      EXPECT_EQ(&interaction(), &inner);
      interaction().show_message("inner", "c", MessageIcon::None);
    }
    EXPECT_EQ(&interaction(), &outer);
  }
  // Back to the quiet one: no object of this test is reachable any more.
  EXPECT_NE(&interaction(), &outer);
  EXPECT_NE(&interaction(), &inner);
  EXPECT_FALSE(interaction().ask_ok_cancel("q", "c", MessageIcon::Question));
  EXPECT_EQ(inner.messages.size(), 1u);
  EXPECT_TRUE(outer.messages.empty());
}

}  // namespace
}  // namespace dravik::test
