#include <cstdlib>

#include <gtest/gtest.h>

#include "devices/common/clock_time.h"
#include "devices/common/date.h"

namespace {

struct TickCase {
  ClockTime before;
  ClockTime after;
};

void ExpectSameTime(const ClockTime& actual, const ClockTime& expected) {
  EXPECT_EQ(actual.year, expected.year);
  EXPECT_EQ(actual.month, expected.month);
  EXPECT_EQ(actual.day, expected.day);
  EXPECT_EQ(actual.hour, expected.hour);
  EXPECT_EQ(actual.minute, expected.minute);
  EXPECT_EQ(actual.second, expected.second);
  EXPECT_EQ(actual.weekday, expected.weekday);
}

TEST(ClockTickSecond, RollOver) {
  // The weekday follows the day; within a day it stays.
  const TickCase cases[] = {
      {{2002, 7, 12, 9, 5, 3, 5}, {2002, 7, 12, 9, 5, 4, 5}},
      {{2002, 7, 12, 9, 5, 59, 5}, {2002, 7, 12, 9, 6, 0, 5}},
      {{2002, 7, 12, 9, 59, 59, 5}, {2002, 7, 12, 10, 0, 0, 5}},
      {{2002, 7, 12, 23, 59, 59, 5}, {2002, 7, 13, 0, 0, 0, 6}},
      {{2002, 7, 13, 23, 59, 59, 6}, {2002, 7, 14, 0, 0, 0, 0}},
      {{2002, 6, 30, 23, 59, 59, 0}, {2002, 7, 1, 0, 0, 0, 1}},
      {{2001, 2, 28, 23, 59, 59, 3}, {2001, 3, 1, 0, 0, 0, 4}},
      {{2000, 2, 28, 23, 59, 59, 1}, {2000, 2, 29, 0, 0, 0, 2}},
      {{2000, 2, 29, 23, 59, 59, 2}, {2000, 3, 1, 0, 0, 0, 3}},
      {{1900, 2, 28, 23, 59, 59, 3}, {1900, 3, 1, 0, 0, 0, 4}},
      {{2000, 12, 31, 23, 59, 59, 0}, {2001, 1, 1, 0, 0, 0, 1}},
      // The clock never passes 2099: its last day is followed by 1 January
      // 2099, a Thursday.
      {{2099, 12, 31, 23, 59, 59, 4}, {2099, 1, 1, 0, 0, 0, 4}},
  };
  for (const TickCase& c : cases) {
    ClockTime clock = c.before;
    Clock_TickSecond(&clock);
    SCOPED_TRACE(testing::Message() << c.before.year << "-" << c.before.month << "-" << c.before.day);
    ExpectSameTime(clock, c.after);
  }
}

// Midnight on every day of a leap year and of the year after: the weekday
// counts on by one each time (1 January 2024 is a Monday) and agrees with the
// calendar's own weekday of the new date.
TEST(ClockTickSecond, WeekdayFollowsEveryMidnightOfTwoYears) {
  ClockTime clock = {2024, 1, 1, 0, 0, 0, 1};
  int expected = 1;
  for (int day = 1; day <= 366 + 365; ++day) {
    clock.hour = 23;
    clock.minute = 59;
    clock.second = 59;
    Clock_TickSecond(&clock);
    expected = (expected + 1) % 7;
    SCOPED_TRACE(testing::Message() << clock.year << "-" << clock.month << "-" << clock.day);
    ASSERT_EQ(clock.weekday, expected);
    ASSERT_EQ(clock.weekday, Date_Weekday(clock.year, clock.month, clock.day));
    ASSERT_EQ(clock.hour, 0);
  }
  ExpectSameTime(clock, {2026, 1, 1, 0, 0, 0, 4});
}

TEST(ClockTickMinute, CarriesWithoutTouchingSeconds) {
  ClockTime clock = {2001, 12, 31, 23, 59, 42, 1};
  Clock_TickMinute(&clock);
  ExpectSameTime(clock, {2002, 1, 1, 0, 0, 42, 2});
}

TEST(ClockLoadPcTime, TakesTheLocalTimeAndLeavesWeekday) {
  ASSERT_EQ(setenv("KIT_FIXED_TIME", "2002-07-12 09:05", 1), 0);
  ClockTime clock = {0, 0, 0, 0, 0, 0, 6};
  Clock_LoadPcTime(&clock);
  unsetenv("KIT_FIXED_TIME");
  ExpectSameTime(clock, {2002, 7, 12, 9, 5, 0, 6});
}

}  // namespace
