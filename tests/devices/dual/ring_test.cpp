// The clamshell demo's 32-slot event ring.
#include <gtest/gtest.h>

#include "devices/dual/dual_event.h"

namespace {

// Pops until empty, because DualEvents is one global ring shared by every test in this binary.
void Drain() {
  AppEvent e;
  while (DualEvent_Pop(&e)) {
  }
}

AppEvent Event(int16_t type, int16_t x, int16_t y = 0, int16_t pen = 0) { return {type, x, y, pen}; }

TEST(DualRing, StartsEmptyAndPopClearsTheType) {
  Drain();
  // The output is filled with non-zero values so the check shows an empty pop resets the type to
  // 0.
  AppEvent out = Event(EV_KEY, 7, 8, 9);
  EXPECT_EQ(DualEvent_Pop(&out), 0);
  EXPECT_EQ(out.type, 0);
  EXPECT_EQ(DualEvents.head.load(), DualEvents.tail.load());
}

TEST(DualRing, EventsComeOutInOrderWithAllFourFields) {
  Drain();
  // 0xD0D6 is above 0x7FFF, so the cast makes it negative; the x field must carry it back
  // unchanged.
  const AppEvent in[] = {Event(EV_TICK, 0), Event(EV_KEY, 23), Event(EV_CHAR, int16_t(0xD0D6)),
                         Event(EV_KEY, 51, -3, 4)};
  for (const AppEvent& e : in) DualEvent_Push(&e);
  for (const AppEvent& e : in) {
    AppEvent out{};
    ASSERT_EQ(DualEvent_Pop(&out), 1);
    EXPECT_EQ(out.type, e.type);
    EXPECT_EQ(out.x, e.x);
    EXPECT_EQ(out.y, e.y);
    EXPECT_EQ(out.pen, e.pen);
  }
  AppEvent out{};
  EXPECT_EQ(DualEvent_Pop(&out), 0);
}

TEST(DualRing, TypeZeroIsNotQueued) {
  Drain();
  const int16_t head = DualEvents.head;
  const AppEvent none = Event(EV_NONE, 5);
  DualEvent_Push(&none);
  EXPECT_EQ(DualEvents.head.load(), head);
  AppEvent out{};
  EXPECT_EQ(DualEvent_Pop(&out), 0);
}

TEST(DualRing, IndicesWrapAroundAtThirtyTwo) {
  Drain();
  // 100 push-pop pairs carry head past 32 three times, and it must stay within 0..31 each time.
  for (int i = 0; i < 100; ++i) {
    const AppEvent e = Event(EV_KEY, int16_t(i));
    DualEvent_Push(&e);
    AppEvent out{};
    ASSERT_EQ(DualEvent_Pop(&out), 1);
    EXPECT_EQ(out.x, i);
    EXPECT_GE(DualEvents.head.load(), 0);
    EXPECT_LT(DualEvents.head.load(), 32);
  }
}

TEST(DualRing, AFullRingKeepsThirtyOneAndDropsWhatComesAfter) {
  struct Case {
    int pushed, kept;
  } cases[] = {{30, 30}, {31, 31}, {32, 31}, {40, 31}};
  for (const Case& c : cases) {
    Drain();
    for (int i = 0; i < c.pushed; ++i) {
      const AppEvent e = Event(EV_KEY, int16_t(i));
      DualEvent_Push(&e);
    }
    int n = 0;
    AppEvent out{};
    while (DualEvent_Pop(&out)) {
      EXPECT_EQ(out.x, n) << c.pushed << " pushed";  // the oldest are kept, in order
      ++n;
    }
    EXPECT_EQ(n, c.kept) << c.pushed << " pushed";
  }
}

}  // namespace
