/*
 * Checks Clock_TickSecond, Clock_TickMinute and Clock_LoadPcTime on ClockTime values compared
 * field by field. A tick carries seconds into minutes, hours, days, months and years with month
 * lengths and leap rules, while in these cases the weekday comes out as it went in.
 * Clock_LoadPcTime is given a fixed local time through the KIT_FIXED_TIME environment variable.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "devices/common/clock_time.h"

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
  // The weekday field (3 here) is never changed by the tick.
  const TickCase cases[] = {
      {{2002, 7, 12, 9, 5, 3, 3}, {2002, 7, 12, 9, 5, 4, 3}},
      {{2002, 7, 12, 9, 5, 59, 3}, {2002, 7, 12, 9, 6, 0, 3}},
      {{2002, 7, 12, 9, 59, 59, 3}, {2002, 7, 12, 10, 0, 0, 3}},
      {{2002, 7, 12, 23, 59, 59, 3}, {2002, 7, 13, 0, 0, 0, 3}},
      {{2002, 6, 30, 23, 59, 59, 3}, {2002, 7, 1, 0, 0, 0, 3}},
      {{2001, 2, 28, 23, 59, 59, 3}, {2001, 3, 1, 0, 0, 0, 3}},
      {{2000, 2, 28, 23, 59, 59, 3}, {2000, 2, 29, 0, 0, 0, 3}},
      {{2000, 2, 29, 23, 59, 59, 3}, {2000, 3, 1, 0, 0, 0, 3}},
      {{1900, 2, 28, 23, 59, 59, 3}, {1900, 3, 1, 0, 0, 0, 3}},
      {{2000, 12, 31, 23, 59, 59, 3}, {2001, 1, 1, 0, 0, 0, 3}},
      // The clock never passes 2099: its last day is followed by 1 January 2099.
      {{2099, 12, 31, 23, 59, 59, 3}, {2099, 1, 1, 0, 0, 0, 3}},
  };
  // Each case ticks its own copy once; SCOPED_TRACE names the starting date so a failing field can
  // be traced to its case.
  for (const TickCase& c : cases) {
    ClockTime clock = c.before;
    Clock_TickSecond(&clock);
    SCOPED_TRACE(testing::Message() << c.before.year << "-" << c.before.month << "-" << c.before.day);
    ExpectSameTime(clock, c.after);
  }
}

TEST(ClockTickMinute, CarriesWithoutTouchingSeconds) {
  ClockTime clock = {2001, 12, 31, 23, 59, 42, 1};
  Clock_TickMinute(&clock);
  // The minute carries through hour, day, month and year into 1 January 2002 while the 42 seconds
  // stay as they were.
  ExpectSameTime(clock, {2002, 1, 1, 0, 0, 42, 1});
}

TEST(ClockLoadPcTime, TakesTheLocalTimeAndLeavesWeekday) {
  ASSERT_EQ(setenv("KIT_FIXED_TIME", "2002-07-12 09:05", 1), 0);
  ClockTime clock = {0, 0, 0, 0, 0, 0, 6};
  Clock_LoadPcTime(&clock);
  // Unset straight after the load so the fixed time cannot reach any later test in the same
  // process.
  unsetenv("KIT_FIXED_TIME");
  // Seconds come out as 0 since the fixed time gives only hours and minutes, and the weekday 6 set
  // beforehand is kept.
  ExpectSameTime(clock, {2002, 7, 12, 9, 5, 0, 6});
}

}  // namespace
