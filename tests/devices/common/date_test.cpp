/*
 * Checks the calendar helpers Date_DaysInMonth and Date_Weekday against fixed tables, against the
 * std::chrono calendar day by day, and for staying in range on early years. Weekdays are numbered
 * 0 for Sunday to 6 for Saturday, the same coding as weekday::c_encoding, so 12 July 2002 gives 5,
 * a Friday.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "devices/common/date.h"

namespace {

struct DaysCase {
  int year, month, days;
};

// The table covers each leap rule: divisible by 4 (2004) is leap, a century (1900, 2100) is not,
// and divisible by 400 (2000, 2400) is again.
TEST(DateDaysInMonth, LengthsAndLeapRules) {
  const DaysCase cases[] = {
      {2001, 1, 31}, {2001, 2, 28}, {2001, 4, 30}, {2001, 6, 30}, {2001, 9, 30},
      {2001, 11, 30}, {2001, 12, 31}, {2004, 2, 29}, {2000, 2, 29}, {1900, 2, 28},
      {2100, 2, 28}, {2400, 2, 29}, {2002, 7, 31}, {2002, 8, 31},
  };
  for (const DaysCase& c : cases)
    EXPECT_EQ(Date_DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

struct WeekdayCase {
  int year, month, day, weekday;
};

TEST(DateWeekday, KnownDates) {
  const WeekdayCase cases[] = {
      {2002, 7, 12, 5}, {2000, 1, 1, 6}, {1900, 3, 1, 4}, {1970, 1, 1, 4},
      {2000, 2, 29, 2}, {2024, 1, 1, 1}, {2100, 2, 28, 0}, {1949, 10, 1, 6},
  };
  for (const WeekdayCase& c : cases)
    EXPECT_EQ(Date_Weekday(c.year, c.month, c.day), c.weekday)
        << c.year << "-" << c.month << "-" << c.day;
}

// Every day of the range the formula covers, against the standard library's calendar.
TEST(DateWeekday, MatchesCalendarFrom1900To2100) {
  using namespace std::chrono;
  // Starting after February 1900 and stopping before 29 February 2100 keeps both non-leap century
  // years out of the loop, so inside it every year divisible by 4 is a leap year.
  sys_days first = year{1900} / March / 1;
  sys_days last = year{2100} / February / 28;
  for (sys_days d = first; d <= last; d += days{1}) {
    year_month_day ymd{d};
    // c_encoding gives 0 for Sunday through 6 for Saturday, the coding Date_Weekday is expected to
    // use.
    int expected = static_cast<int>(weekday{d}.c_encoding());
    int y = static_cast<int>(ymd.year());
    int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int dd = static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ(Date_Weekday(y, m, dd), expected) << y << "-" << m << "-" << dd;
  }
}

// For years far before the checked range only the 0 to 6 range is asserted, not which day comes
// out.
TEST(DateWeekday, StaysInRangeForEarlyYears) {
  for (int year : {1, 100, 1600, 1700}) {
    int w = Date_Weekday(year, 1, 1);
    EXPECT_GE(w, 0);
    EXPECT_LE(w, 6);
  }
}

}  // namespace
