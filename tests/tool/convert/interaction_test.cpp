// The interaction guard: a command's interaction is in place while it runs and
// gone when it returns, whichever way it returns.
#include <thread>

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

// Workers that convert side by side each answer through their own interaction;
// the process-wide one and the other threads' stay as they were.
TEST(ThreadInteraction, BelongsToItsThreadOnly) {
  RecordingInteraction process, first, second;
  ScopedInteraction process_guard(process);
  auto worker = [](RecordingInteraction& own, const char* text) {
    ThreadInteraction guard(own);
    for (int i = 0; i < 1000; ++i) interaction().show_message(text, "c", MessageIcon::None);
  };
  std::thread a(worker, std::ref(first), "first"), b(worker, std::ref(second), "second");
  a.join();
  b.join();
  ASSERT_EQ(first.messages.size(), 1000u);
  ASSERT_EQ(second.messages.size(), 1000u);
  EXPECT_TRUE(std::all_of(first.messages.begin(), first.messages.end(), [](auto& m) { return m.text == "first"; }));
  EXPECT_TRUE(std::all_of(second.messages.begin(), second.messages.end(), [](auto& m) { return m.text == "second"; }));
  EXPECT_TRUE(process.messages.empty());
  EXPECT_EQ(&interaction(), &process);
  {
    ThreadInteraction guard(first);
    EXPECT_EQ(&interaction(), &first);
  }
  EXPECT_EQ(&interaction(), &process);
}

}  // namespace
}  // namespace dravik::test
