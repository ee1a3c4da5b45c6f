/*
 * Checks the organizer's calendar panel, which CalendarPanel draws from DeviceClock. DeviceClock
 * is given as year, month, day, hour, minute, second and weekday. The panel shows a date and time
 * line, the cycle-year and lunar month and day, a solar-term line and a year line. OnTimer0
 * advances the clock and redraws only through SecondHook, so TearDown clears the hook to keep
 * later tests from redrawing. Numbers in the date line are not zero-padded.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "devices/organizer/app_clock.h"
#include "platform/base/gbk.h"
#include "tests/devices/organizer/screen_reader.h"

namespace {

class Panel : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(LcdBuffer, 0, sizeof LcdBuffer);
    TestRom_Install();
  }
  void TearDown() override { SecondHook = nullptr; }
};

TEST_F(Panel, DrawsDateTimeLunarDateAndCycleYear) {
  DeviceClock = {2002, 7, 12, 9, 5, 3, 5};
  CalendarPanel();
  EXPECT_EQ(Screen_ReadText(0, 40), kit::utf8_to_gbk("7/12 9:5:3星期5"));
  EXPECT_EQ(Screen_ReadText(0, 66), kit::utf8_to_gbk("壬午"));
  EXPECT_EQ(Screen_ReadText(38, 66), kit::utf8_to_gbk(" 六 月"));
  EXPECT_EQ(Screen_ReadText(88, 66), kit::utf8_to_gbk("初 三"));
  EXPECT_EQ(Screen_ReadText(0, 120), kit::utf8_to_gbk("2002/42年"));
  EXPECT_EQ(Screen_ReadText(0, 100), "");  // no solar term today
}

TEST_F(Panel, ShowsTheSolarTermAndLeavesItAfterItsDay) {
  DeviceClock = {2002, 7, 7, 23, 59, 59, 0};
  CalendarPanel();
  EXPECT_EQ(Screen_ReadText(0, 100), kit::utf8_to_gbk("小 暑"));
  EXPECT_EQ(Screen_ReadText(0, 40), kit::utf8_to_gbk("7/7 23:59:59星期0"));
  // The tick rolls 23:59:59 over into the next day. With no hook nothing is redrawn, so the old
  // line stays on screen.
  OnTimer0();  // no hook installed: only the clock moves
  EXPECT_EQ(DeviceClock.day, 8);
  EXPECT_EQ(Screen_ReadText(0, 40), kit::utf8_to_gbk("7/7 23:59:59星期0"));
  SecondHook = CalendarPanel;
  // With the hook installed, the tick redraws the panel for the new day, and the lunar day moves
  // on.
  OnTimer0();
  EXPECT_EQ(DeviceClock.second, 1);
  EXPECT_EQ(Screen_ReadText(0, 100), kit::utf8_to_gbk("小 暑"));
  EXPECT_EQ(Screen_ReadText(88, 66), kit::utf8_to_gbk("廿 八"));
}

TEST_F(Panel, BeyondTheLunarTablesOnlyTheDateLineIsDrawn) {
  // Year 2070 lies outside the lunar tables, so the lunar, solar-term and year lines stay blank.
  DeviceClock = {2070, 3, 4, 5, 6, 7, 2};
  CalendarPanel();
  EXPECT_EQ(Screen_ReadText(0, 40), kit::utf8_to_gbk("3/4 5:6:7星期2"));
  EXPECT_EQ(Screen_ReadText(0, 66), "");
  EXPECT_EQ(Screen_ReadText(0, 100), "");
  EXPECT_EQ(Screen_ReadText(0, 120), "");
}

TEST_F(Panel, LoadsTheClockWithItsWeekday) {
  // KIT_FIXED_TIME fixes the time that App_LoadClock reads, and it is unset straight away so later
  // tests see the real clock. The weekday is computed from the date, giving 5 for this one.
  ASSERT_EQ(setenv("KIT_FIXED_TIME", "2002-07-12 09:05", 1), 0);
  App_LoadClock();
  unsetenv("KIT_FIXED_TIME");
  EXPECT_EQ(DeviceClock.year, 2002);
  EXPECT_EQ(DeviceClock.weekday, 5);
}

}  // namespace
