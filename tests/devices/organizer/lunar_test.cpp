/*
 * Tests the lunar calendar tables and the conversions built on them. SpringTable has one entry per
 * year from 1949, giving month * 100 + day of the lunar new year. MonthTable has two entries per
 * year from 1949. TermTable has 24 solar-term days per year from 1950. Lunar_FromSolar returns a
 * cycle (year - 1900) % 60 with a lunar month and day, or -1 in all three fields. The tests pin
 * table rows, compare against published festival dates, and walk every day from 1950 to 2060 to
 * check that the conversion advances one day at a time.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "devices/common/date.h"
#include "devices/organizer/lunar.h"
#include "devices/organizer/lunar_tables.h"
#include "platform/base/gbk.h"

namespace {

ClockTime Day(int year, int month, int day) {
  return {static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day), 0, 0, 0, 0};
}

// Converts the UTF-8 literals to GBK, the encoding the name tables hold.
std::string Gbk(const char* utf8) { return kit::utf8_to_gbk(utf8); }

TEST(LunarTables, LieEndToEnd) {
  // The three tables lie in one block: 112 year entries, then 224, then the terms. 2736 - 336
  // leaves 2400 = 24 x 100 term days, covering 1950..2049.
  EXPECT_EQ(MonthTable, SpringTable + 112);
  EXPECT_EQ(TermTable, MonthTable + 224);
  EXPECT_EQ(LUNAR_TABLES_SIZE, 2736);
}

TEST(LunarTables, TellingRows) {
  const struct {
    int year, spring;
  } springs[] = {{1949, 129}, {1950, 217}, {2002, 212}, {2059, 212}, {2060, 202}};
  for (const auto& s : springs) EXPECT_EQ(SpringTable[s.year - 1949], s.spring) << s.year;

  const struct {
    int year, b0, b1;
  } months[] = {{1950, 0x05, 0x36}, {1951, 0x5A, 0xAD}, {1952, 0xC5, 0xAA}, {2000, 0x46, 0x93},
                {2001, 0xC5, 0x2B}, {2002, 0x05, 0x2B}, {2032, 0x3B, 0x69}, {2033, 0xD7, 0x52},
                {2060, 0x07, 0x49}};
  for (const auto& m : months) {
    // Each year takes the pair at 2 * (year - 1949).
    EXPECT_EQ(MonthTable[2 * (m.year - 1949)], m.b0) << m.year;
    EXPECT_EQ(MonthTable[2 * (m.year - 1949) + 1], m.b1) << m.year;
  }

  const int terms1950[24] = {6, 20, 4, 19, 6, 21, 5, 20, 6, 21, 6, 22, 8, 23, 8, 24, 8, 23, 9, 24, 8, 23, 8, 22};
  for (int i = 0; i < 24; i++) EXPECT_EQ(TermTable[i], terms1950[i]) << i;
  EXPECT_EQ(TermTable[24 * (2002 - 1950) + 12], 7);
  EXPECT_EQ(TermTable[24 * (2002 - 1950) + 13], 23);
}

TEST(LunarTables, LeapMonths) {
  const struct {
    int year, leap;
  } cases[] = {{1950, 0}, {1952, 5}, {2001, 4}, {2002, 0}, {2020, 4}, {2023, 2}, {2025, 6},
               {2033, 11}, {2017, 6}, {2006, 7}, {2012, 4}, {2014, 9}};
  // The result is the number of the month repeated as a leap month, or 0 for none.
  for (const auto& c : cases) EXPECT_EQ(Lunar_LeapMonth(c.year), c.leap) << c.year;
  // 1949 has no row before it: the byte read in its place lies in SpringTable
  // (the entry of 2059) and gives 5 where the calendar has 7.
  EXPECT_EQ(Lunar_LeapMonth(1949), 5);
}

struct LunarCase {
  int year, month, day;
  int cycle, lunarMonth, lunarDay;
};

void ExpectLunar(const LunarCase& c) {
  ClockTime date = Day(c.year, c.month, c.day);
  LunarDate lunar = Lunar_FromSolar(&date);
  EXPECT_EQ(lunar.cycle, c.cycle) << c.year << "-" << c.month << "-" << c.day;
  EXPECT_EQ(lunar.month, c.lunarMonth) << c.year << "-" << c.month << "-" << c.day;
  EXPECT_EQ(lunar.day, c.lunarDay) << c.year << "-" << c.month << "-" << c.day;
}

// On 2000-02-04 the cycle is still 39 for 1999, the last day of month 12. The next day is 1/1 of
// cycle 40 = (2000 - 1900) % 60.
TEST(LunarFromSolar, WorkedExamples) {
  const LunarCase cases[] = {
      {2002, 7, 12, 42, 6, 3},   {2001, 5, 23, 41, 4, 1},  {2000, 2, 4, 39, 12, 29},
      {2000, 2, 5, 40, 1, 1},    {1950, 1, 1, 49, 11, 13}, {2033, 12, 22, 13, 11, 1},
      // the leap fourth month of 2001: 23 May to 20 June, then the fifth month
      {2001, 5, 22, 41, 4, 30},  {2001, 6, 20, 41, 4, 29}, {2001, 6, 21, 41, 5, 1},
      // the regular eleventh month of 2033 (22 November to 21 December) before its leap month
      {2033, 11, 21, 13, 10, 30}, {2033, 11, 22, 13, 11, 1}, {2033, 12, 21, 13, 11, 30},
      {2060, 12, 31, 40, 12, 9}, {1950, 2, 16, 49, 12, 30}, {1950, 2, 17, 50, 1, 1},
  };
  for (const LunarCase& c : cases) ExpectLunar(c);
}

// Festival dates as published in calendars, independent of the tables.
TEST(LunarFromSolar, KnownFestivals) {
  const LunarCase cases[] = {
      // Spring Festival
      {1976, 1, 31, 16, 1, 1}, {1985, 2, 20, 25, 1, 1}, {2008, 2, 7, 48, 1, 1},
      {2012, 1, 23, 52, 1, 1}, {2020, 1, 25, 0, 1, 1},  {2023, 1, 22, 3, 1, 1},
      {2024, 2, 10, 4, 1, 1},  {2025, 1, 29, 5, 1, 1},  {2026, 2, 17, 6, 1, 1},
      // first days of leap months
      {2017, 7, 23, 57, 6, 1}, {2020, 5, 23, 0, 4, 1},  {2023, 3, 22, 3, 2, 1}, {2025, 7, 25, 5, 6, 1},
      // Mid-Autumn and Dragon Boat festivals
      {2023, 9, 29, 3, 8, 15}, {2024, 9, 17, 4, 8, 15}, {2024, 6, 10, 4, 5, 5}, {2008, 9, 14, 48, 8, 15},
  };
  for (const LunarCase& c : cases) ExpectLunar(c);
}

TEST(LunarFromSolar, NewYearAndItsEveInEveryYear) {
  // The loop starts at 1951 so that year - 1 is never 1949, whose leap month reads outside
  // MonthTable.
  for (int year = 1951; year <= 2060; year++) {
    int spring = SpringTable[year - 1949];
    ClockTime newYear = Day(year, spring / 100, spring % 100);
    LunarDate first = Lunar_FromSolar(&newYear);
    EXPECT_EQ(first.month, 1) << year;
    EXPECT_EQ(first.day, 1) << year;
    EXPECT_EQ(first.cycle, (year - 1900) % 60) << year;

    ClockTime eve = newYear;
    // Every new year here falls in January or February. Stepping back from 1 February gives 31
    // January.
    if (--eve.day == 0) {
      eve.month = 1;
      eve.day = 31;
    }
    LunarDate last = Lunar_FromSolar(&eve);
    EXPECT_EQ(last.month, 12) << year;
    EXPECT_TRUE(last.day == 29 || last.day == 30) << year;
    // When the previous year has a leap month, its months take 13 slots. The last month of the
    // year is then slot 13 for Lunar_MonthLength.
    int lastMonth = Lunar_LeapMonth(year - 1) ? 13 : 12;
    EXPECT_EQ(last.day, Lunar_MonthLength(static_cast<int16_t>(year - 1), static_cast<int16_t>(lastMonth)));
    EXPECT_EQ(last.cycle, (year - 1 - 1900) % 60) << year;
  }
}

// Walks every day of the range: each day follows the previous one in the lunar
// calendar, months change only after 29 or 30 days, leap months repeat a number.
TEST(LunarFromSolar, EveryDayFollowsThePrevious) {
  using namespace std::chrono;
  ClockTime start = Day(1950, 1, 1);
  LunarDate previous = Lunar_FromSolar(&start);
  int monthStarts = 0, repeatedMonths = 0;
  // std::chrono calendar types generate every date, independent of the code under test.
  for (sys_days d = sys_days{year{1950} / January / 2}; d <= sys_days{year{2060} / December / 31}; d += days{1}) {
    year_month_day ymd{d};
    ClockTime date = Day(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day())));
    LunarDate lunar = Lunar_FromSolar(&date);
    SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day);
    ASSERT_GE(lunar.month, 1);
    ASSERT_LE(lunar.month, 12);
    // If the day did not go up by one, it must be day 1 of a new month that followed a 29- or
    // 30-day month.
    if (lunar.day == previous.day + 1) {
      ASSERT_EQ(lunar.month, previous.month);
      ASSERT_EQ(lunar.cycle, previous.cycle);
      ASSERT_LE(lunar.day, 30);
    } else {
      ASSERT_EQ(lunar.day, 1);
      ASSERT_TRUE(previous.day == 29 || previous.day == 30);
      monthStarts++;
      // Only the step from month 12 to month 1 moves the cycle on.
      if (previous.month == 12 && lunar.month == 1) {
        ASSERT_EQ(lunar.cycle, (previous.cycle + 1) % 60);
      } else {
        ASSERT_EQ(lunar.cycle, previous.cycle);
        // A month number that repeats marks a leap month. Any other change must be to the next
        // number.
        if (lunar.month == previous.month)
          repeatedMonths++;
        else
          ASSERT_EQ(lunar.month, previous.month + 1);
      }
    }
    previous = lunar;
  }
  int leapYears = 0;
  for (int y = 1950; y <= 2060; y++) leapYears += Lunar_LeapMonth(static_cast<int16_t>(y)) != 0;
  EXPECT_EQ(repeatedMonths, leapYears);  // every leap month in the range starts in it
  // 111 years at about 29.53 days per lunar month give roughly 1373 month starts, so 1360 is a
  // loose lower bound.
  EXPECT_GT(monthStarts, 1360);
}

// Dates before the first new year, after 2060, or with an invalid month or day all give -1 in
// every field. 2001-02-29 is invalid because 2001 is not a leap year.
TEST(LunarFromSolar, DatesOutsideTheTablesGiveNone) {
  const ClockTime dates[] = {Day(1948, 6, 1), Day(1949, 1, 28), Day(2061, 1, 1), Day(2099, 12, 31),
                             Day(2002, 13, 1), Day(2002, 0, 1),  Day(2001, 2, 29), Day(2002, 7, 0)};
  for (const ClockTime& date : dates) {
    LunarDate lunar = Lunar_FromSolar(&date);
    EXPECT_EQ(lunar.month, -1) << date.year << "-" << date.month << "-" << date.day;
    EXPECT_EQ(lunar.day, -1);
    EXPECT_EQ(lunar.cycle, -1);
  }
}

TEST(LunarCycleName, StemAndBranch) {
  const struct {
    int cycle;
    const char* name;
  } cases[] = {{42, "壬午"}, {0, "庚子"}, {59, "己亥"}, {4, "甲辰"}, {40, "庚辰"}};
  for (const auto& c : cases) {
    // Two GBK characters take four bytes, plus the terminator.
    char name[5];
    Lunar_CycleName(static_cast<int16_t>(c.cycle), name);
    EXPECT_EQ(std::string(name), Gbk(c.name)) << c.cycle;
  }
}

TEST(LunarNames, Tables) {
  EXPECT_EQ(std::string(LunarMonthNames[1]), Gbk(" 正 月"));
  EXPECT_EQ(std::string(LunarMonthNames[10]), Gbk(" 十 月"));
  EXPECT_EQ(std::string(LunarMonthNames[12]), Gbk("十二月"));
  // Every month name is exactly six bytes: single-character numbers are padded with spaces on both
  // sides.
  for (int m = 1; m <= 12; m++) EXPECT_EQ(std::string(LunarMonthNames[m]).size(), 6u) << m;
  EXPECT_EQ(std::string(LunarDayNames[1]), Gbk("初 一"));
  EXPECT_EQ(std::string(LunarDayNames[10]), Gbk("初 十"));
  EXPECT_EQ(std::string(LunarDayNames[11]), Gbk("十 一"));
  EXPECT_EQ(std::string(LunarDayNames[20]), Gbk("二 十"));
  EXPECT_EQ(std::string(LunarDayNames[21]), Gbk("廿 一"));
  EXPECT_EQ(std::string(LunarDayNames[29]), Gbk("廿 九"));
  EXPECT_EQ(std::string(LunarDayNames[30]), Gbk("三 十"));
  EXPECT_EQ(std::string(SolarTermNames[0]), Gbk("小 寒"));
  EXPECT_EQ(std::string(SolarTermNames[4]), Gbk("惊 蛰"));
  EXPECT_EQ(std::string(SolarTermNames[23]), Gbk("冬 至"));
}

// Only days listed in TermTable return a name. Dates outside 1950..2049, such as 1949, 2050 and
// 2060, return null.
TEST(LunarSolarTerm, ExamplesAndKnownDates) {
  const struct {
    int year, month, day;
    const char* term;  // null: none
  } cases[] = {
      {2002, 7, 7, "小 暑"},  {2002, 7, 23, "大 暑"}, {2002, 7, 8, nullptr},  {2002, 7, 12, nullptr},
      {2024, 2, 4, "立 春"},  {2024, 12, 21, "冬 至"}, {2023, 12, 22, "冬 至"}, {2025, 4, 4, "清 明"},
      {2008, 4, 4, "清 明"},  {2000, 3, 20, "春 分"},  {1950, 1, 6, "小 寒"},  {1950, 12, 22, "冬 至"},
      {2049, 12, 21, "冬 至"}, {2049, 12, 22, nullptr}, {1949, 12, 22, nullptr}, {2050, 12, 22, nullptr}, {2060, 7, 7, nullptr},
  };
  for (const auto& c : cases) {
    ClockTime date = Day(c.year, c.month, c.day);
    const char* term = Lunar_SolarTerm(&date);
    if (!c.term)
      EXPECT_EQ(term, nullptr) << c.year << "-" << c.month << "-" << c.day;
    else
      EXPECT_EQ(term ? std::string(term) : "(none)", Gbk(c.term)) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(LunarSolarTerm, TwoTermsInEveryMonth) {
  for (int year = 1950; year <= 2049; year++)
    for (int month = 1; month <= 12; month++) {
      int first = 0, second = 0;
      for (int day = 1; day <= Date_DaysInMonth(year, month); day++) {
        ClockTime date = Day(year, month, day);
        const char* term = Lunar_SolarTerm(&date);
        if (!term) continue;
        // The comparison is on pointers: Lunar_SolarTerm hands back entries of SolarTermNames
        // itself. Month m owns entries 2(m - 1) and 2(m - 1) + 1.
        if (term == SolarTermNames[2 * (month - 1)]) {
          first++;
          EXPECT_TRUE(day >= 3 && day <= 9);
        } else {
          EXPECT_EQ(term, SolarTermNames[2 * (month - 1) + 1]);
          second++;
          EXPECT_TRUE(day >= 18 && day <= 24);
        }
      }
      EXPECT_EQ(first, 1) << year << "-" << month;
      EXPECT_EQ(second, 1) << year << "-" << month;
    }
}

}  // namespace
