/*
 * Tests the event ring, the translation of raw pen samples into button codes or LCD coordinates,
 * and pen tracking over desktop buttons. Each test starts from a zeroed LCD buffer, the test ROM
 * and an empty script. When the ring is empty, Event_Pop and Pen_Translate take their next event
 * from the script. Script_Done then confirms that every scripted step was used. TearDown clears
 * g_services so nothing installed by one test reaches the next.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "devices/organizer/event_queue.h"
#include "devices/organizer/pen.h"
#include "devices/organizer/screens.h"
#include "tests/devices/organizer/scripted_events.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

class EventsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Zeroing the buffer lets pixel checks rely on a background of 0.
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
    Script_Start({});
  }
  void TearDown() override { g_services = {}; }
};

// Pushing 128 events into a ring that holds 127 drops event 1. The pops return 2 to 128 in order,
// after which head equals tail, the empty state.
TEST_F(EventsTest, RingHoldsAtMost127AndLosesTheOldest) {
  for (int i = 1; i <= 128; i++) {
    AppEvent event = {EV_KEY, static_cast<int16_t>(i), 0, 0};
    Event_Push(&event);
  }
  for (int i = 2; i <= 128; i++) {
    AppEvent out;
    Event_Pop(&out);
    EXPECT_EQ(out.x, i);
  }
  EXPECT_EQ(g_events.head.load(), g_events.tail.load());
}

// An EV_NONE push leaves the ring empty. Event_Pop then blocks until the script supplies the 'q'
// character.
TEST_F(EventsTest, TypeZeroIsNotQueuedAndPopWaitsForAnEvent) {
  AppEvent none = {EV_NONE, 1, 2, 3};
  Event_Push(&none);
  EXPECT_EQ(g_events.head.load(), g_events.tail.load());
  Script_Start({{{EV_CHAR, 'q', 0, 0}, nullptr}});
  AppEvent out;
  Event_Pop(&out);
  EXPECT_EQ(out.type, EV_CHAR);
  EXPECT_EQ(out.x, 'q');
  EXPECT_TRUE(Script_Done());
}

// Pen_QueueSample(pen, x, y) queues one EV_PEN_RAW event per sample. The pen-down sample comes out
// first, with pen = 1.
TEST_F(EventsTest, PenSamplesAreQueuedRaw) {
  Pen_QueueSample(1, 40, 10);
  Pen_QueueSample(0, 45, 12);
  AppEvent event;
  Event_Pop(&event);
  EXPECT_EQ(event.type, EV_PEN_RAW);
  EXPECT_EQ(event.pen, 1);
  Pen_Translate(&event);  // takes the pen-up sample from the queue
  EXPECT_EQ(event.type, 82);
  EXPECT_EQ(g_events.head.load(), g_events.tail.load());
}

// Only the first sample is passed to Pen_Translate. The others are scripted for it to pull while
// it waits for the pen to lift.
struct PenCase {
  std::vector<ScriptStep> samples;  // the first is translated, the rest follow it
  int type, x, y;
};

// The raw coordinates lose (2, 18) on the way to the LCD. For example, raw (161, 177) becomes
// (159, 159) and stays EV_PEN. Raw (1, 100) gives (-1, 82), which is off the screen, so the type
// becomes EV_NONE with the shifted coordinates kept. Presses on the silk rows give button codes or
// EV_HOME, and sliding off a button before lifting gives EV_NONE.
TEST_F(EventsTest, PenTranslation) {
  const AppEvent key = {EV_KEY, 7, 0, 0};
  const std::vector<PenCase> cases = {
      {{PenRaw(40, 10, 1), PenRaw(45, 12, 0)}, 82, 45, 12},            // upper column 2
      {{PenRaw(40, 10, 1), PenRaw(70, 10, 0)}, EV_NONE, 70, 10},        // slid off
      {{PenRaw(40, 10, 1), PenRaw(45, 11, 1), PenRaw(50, 17, 0)}, 82, 50, 17},
      {{PenRaw(40, 10, 0)}, 82, 40, 10},
      {{PenRaw(58, 187, 1), PenRaw(58, 190, 0)}, 93, 58, 190},          // lower column 3
      {{PenRaw(138, 187, 1), PenRaw(138, 187, 0)}, EV_HOME, 138, 187},
      {{PenRaw(161, 5, 1), PenRaw(161, 5, 0)}, 89, 161, 5},
      {{PenRaw(2, 18, 1)}, EV_PEN, 0, 0},
      {{PenRaw(161, 177, 0)}, EV_PEN, 159, 159},
      {{PenRaw(1, 100, 1)}, EV_NONE, -1, 82},
      {{PenRaw(162, 100, 1)}, EV_NONE, 160, 82},
      {{PenRaw(80, 178, 1)}, EV_NONE, 78, 160},
      {{PenRaw(1, 10, 1)}, EV_NONE, -1, -8},
      // another event ends the wait for the pen-up and comes back untouched
      {{PenRaw(40, 10, 1), {key, nullptr}}, EV_KEY, 7, 0},
  };
  for (const PenCase& c : cases) {
    // The remaining samples become the script that Pen_Translate consumes. Script_Done fails if
    // any are left over.
    std::vector<ScriptStep> rest(c.samples.begin() + 1, c.samples.end());
    Script_Start(rest);
    AppEvent event = c.samples[0].event;
    Pen_Translate(&event);
    EXPECT_EQ(event.type, c.type) << c.samples[0].event.x << "," << c.samples[0].event.y;
    EXPECT_EQ(event.x, c.x);
    EXPECT_EQ(event.y, c.y);
    EXPECT_TRUE(Script_Done());
  }
  // Events that are not pen events pass through Pen_Translate unchanged.
  AppEvent redraw = {EV_REDRAW, 3, 4, 5};
  Pen_Translate(&redraw);
  EXPECT_EQ(redraw.type, EV_REDRAW);
  EXPECT_EQ(redraw.x, 3);
}

// Cell 0's caption is drawn pressed (background 2) or released (background 0).
int CaptionBackground() {
  const Button& cell = DesktopButtons[0];
  return Lcd_GetPixel(cell.contentX, cell.contentY);  // 'P' = 0x50: its leftmost pixel is background
}

// Each raw sample is an LCD point offset by (2, 18). Each look runs when its sample is taken, so
// it records the caption state left by the sample before it. That is why seen reads pressed,
// pressed, released, pressed, released.
TEST_F(EventsTest, TrackingFollowsThePenOnAndOffTheButton) {
  Desktop_Build();
  Desktop_Draw();
  std::vector<int> seen;
  auto look = [&] { seen.push_back(CaptionBackground()); };
  Script_Start({
      PenRaw(30 + 2, 20 + 18, 1, look),  // still on cell 0
      PenRaw(80 + 2, 20 + 18, 1, look),  // over cell 1
      PenRaw(30 + 2, 20 + 18, 1, look),  // back on cell 0
      PenRaw(80 + 2, 20 + 18, 1, look),
      PenRaw(80 + 2, 20 + 18, 0, look),  // released on cell 1
  });
  AppEvent event = {EV_PEN, 20, 20, 1};
  // The release lands on cell 1, not the tracked cell 0. Tracking therefore returns 0, redraws the
  // caption released and consumes the event as EV_NONE.
  EXPECT_EQ(Button_Track(&DesktopButtons[0], &event), 0);
  EXPECT_EQ(seen, (std::vector<int>{2, 2, 0, 2, 0}));
  EXPECT_EQ(CaptionBackground(), 0);
  EXPECT_EQ(event.type, EV_NONE);
  EXPECT_TRUE(Script_Done());
}

TEST_F(EventsTest, TrackingReturnsOneForAReleaseOnTheButton) {
  Desktop_Build();
  Desktop_Draw();
  Script_Start({PenRaw(53 + 2, 10 + 18, 0)});
  AppEvent event = {EV_PEN, 53, 10, 1};  // the shared column belongs to cell 0
  EXPECT_EQ(Desktop_HandleEvent(&event), CODE_TEST_SCREEN);
  EXPECT_EQ(CaptionBackground(), 0);

  // This press at (20, 20) lies outside the 100..120 button. Tracking returns 0 without consuming
  // the event.
  AppEvent elsewhere = {EV_PEN, 20, 20, 1};
  LcdRect rect;
  Rect_Set(100, 100, 120, 120, &rect);
  Button button;
  Button_Init(&button, &rect, 0);
  EXPECT_EQ(Button_Track(&button, &elsewhere), 0);
  EXPECT_EQ(elsewhere.type, EV_PEN);  // left alone
}

// Raw x 0 maps to LCD x -2, which ends the press as if the pen had been released away from the
// button.
TEST_F(EventsTest, PenLeavingTheLcdEndsThePress) {
  Desktop_Build();
  Desktop_Draw();
  Script_Start({PenRaw(0, 40, 1)});  // off the LCD: type 0
  AppEvent event = {EV_PEN, 20, 20, 1};
  EXPECT_EQ(Button_Track(&DesktopButtons[0], &event), 0);
  EXPECT_EQ(event.type, EV_NONE);
  EXPECT_EQ(CaptionBackground(), 0);
}

}  // namespace
