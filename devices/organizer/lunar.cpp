/*
 * Converts Gregorian dates to lunar ones. It counts days from the lunar new year in SpringTable
 * and walks the month lengths packed two bytes a year in MonthTable. The walk runs forward for
 * dates on or after that new year, and backward for earlier dates, which belong to the previous
 * lunar year. Solar terms come from two day bytes a month in TermTable.
 */
#include "devices/organizer/lunar.h"

#include "devices/common/date.h"
#include "devices/organizer/lunar_tables.h"

static const int16_t DAYS_BEFORE_MONTH[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Day of the year, 1 = 1 January.
static int16_t Lunar_DayOfYear(int16_t year, int16_t month, int16_t day) {
  int16_t days = static_cast<int16_t>(DAYS_BEFORE_MONTH[month - 1] + day);
  // Date_DaysInMonth(year, 2) serves as the leap-year test and adds 29 February for later dates.
  if (month > 2 && Date_DaysInMonth(year, 2) == 29) days++;
  return days;
}

static const unsigned char* Lunar_MonthRow(int16_t lunarYear) {
  return MonthTable + 2 * (lunarYear - SPRING_FIRST_YEAR);
}

static int16_t Lunar_MonthCount(int16_t lunarYear) {
  return (Lunar_MonthRow(lunarYear)[0] & 0x80) ? 13 : 12;
}

int16_t Lunar_MonthLength(int16_t lunarYear, int16_t k) {
  const unsigned char* row = Lunar_MonthRow(lunarYear);
  int bit;
  if (k <= 8)
    bit = (row[1] >> (k - 1)) & 1;
  else if (k <= 12)
    bit = (row[0] >> (k - 9)) & 1;
  else
    bit = (row[0] >> 6) & 1;
  return bit ? 30 : 29;
}

int16_t Lunar_LeapMonth(int16_t lunarYear) {
  const unsigned char* row = Lunar_MonthRow(lunarYear);
  if (!(row[0] & 0x80)) return 0;
  // The low three bits sit in the previous year's row. The tables lie end to
  // end, so for 1949 this reads the byte before MonthTable, inside SpringTable.
  const unsigned char* previous = row - 2;
  // For example, 1 in bits 4..5 here and 3 in bits 4..6 of the previous row give leap month 8 + 3
  // = 11.
  return static_cast<int16_t>(8 * ((row[0] >> 4) & 3) + ((previous[0] >> 4) & 7));
}

LunarDate Lunar_FromSolar(const ClockTime* date) {
  const LunarDate none = {-1, -1, -1};
  int16_t year = date->year, month = date->month, day = date->day;
  if (year < SPRING_FIRST_YEAR || year > SPRING_LAST_YEAR || month < 1 || month > 12 || day < 1 ||
      day > Date_DaysInMonth(year, month))
    return none;

  // The value packs month * 100 + day, so 131 means 31 January.
  int16_t spring = SpringTable[year - SPRING_FIRST_YEAR];
  int16_t springMonth = spring / 100;
  int16_t springDay = spring % 100;
  bool beforeNewYear = month < springMonth || (month == springMonth && day < springDay);
  int16_t lunarYear = beforeNewYear ? static_cast<int16_t>(year - 1) : year;
  if (lunarYear < SPRING_FIRST_YEAR) return none;

  LunarDate result;
  // 1900 is cycle 0, so 1984 gives 84 % 60 = 24.
  result.cycle = static_cast<int16_t>((lunarYear - 1900) % 60);
  int16_t leap = Lunar_LeapMonth(lunarYear);
  int16_t count = Lunar_MonthCount(lunarYear);
  int16_t dayOfDate = Lunar_DayOfYear(year, month, day);
  // Both day numbers lie in the same Gregorian year, so their difference is the offset from the
  // new year on either side of it.
  int16_t dayOfNewYear = Lunar_DayOfYear(year, springMonth, springDay);

  if (!beforeNewYear) {
    int16_t n = static_cast<int16_t>(dayOfDate - dayOfNewYear + 1);
    int16_t lunarMonth = 1;
    for (int16_t k = 1; k <= count; k++) {
      int16_t length = Lunar_MonthLength(lunarYear, k);
      if (n <= length) break;
      n = static_cast<int16_t>(n - length);
      if (lunarMonth == leap)
        leap = 0;  // the next month is the leap month and keeps the number
      else
        lunarMonth++;
    }
    result.month = lunarMonth;
    result.day = n;
  } else {
    // n counts days from the date up to the new year. The day before the new year gives n = 1 and
    // day = length - 1 + 1, the last day of the final month.
    int16_t n = static_cast<int16_t>(dayOfNewYear - dayOfDate);
    int16_t lunarMonth = 12;
    int16_t length = 29;
    for (int16_t k = count; k >= 1; k--) {
      length = Lunar_MonthLength(lunarYear, k);
      if (n <= length) break;
      n = static_cast<int16_t>(n - length);
      if (lunarMonth == leap)
        leap = 0;  // the month before is the regular month of that number
      else
        lunarMonth--;
    }
    result.month = lunarMonth;
    result.day = static_cast<int16_t>(length - n + 1);
  }
  return result;
}

void Lunar_CycleName(int16_t cycle, char* out) {
  // Folds negative cycles into 0..59 before indexing, so -1 becomes 59.
  int16_t position = static_cast<int16_t>(((cycle % 60) + 60) % 60);
  const char* stem = LunarStemNames[position % 10];
  const char* branch = LunarBranchNames[position % 12];
  out[0] = stem[0];
  out[1] = stem[1];
  out[2] = branch[0];
  out[3] = branch[1];
  out[4] = 0;
}

const char* Lunar_SolarTerm(const ClockTime* date) {
  if (date->year < TERM_FIRST_YEAR || date->year > TERM_LAST_YEAR || date->month < 1 ||
      date->month > 12)
    return nullptr;
  const unsigned char* entry = TermTable + 24 * (date->year - TERM_FIRST_YEAR) + 2 * (date->month - 1);
  if (date->day != entry[0] && date->day != entry[1]) return nullptr;
  // Days before the 15th name the month's first term and the rest its second, so 21 June gives 2 *
  // 5 + 1 = 11.
  int16_t term = static_cast<int16_t>(2 * (date->month - 1) + (date->day < 15 ? 0 : 1));
  return SolarTermNames[term];
}
