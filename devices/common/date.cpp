/*
 * Computes month lengths with the Gregorian leap rule. Computes the weekday from a day count that
 * treats January and February as months 13 and 14 of the year before.
 */
#include "devices/common/date.h"

int16_t Date_DaysInMonth(int16_t year, int16_t month) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      // 1900 is divisible by 4 and by 100 but not by 400, so it gets 28 days; 2000 gets 29.
      if (year % 4 != 0) return 28;
      if (year % 100 != 0) return 29;
      return year % 400 == 0 ? 29 : 28;
    default:
      return 31;
  }
}

int16_t Date_Weekday(int16_t year, int16_t month, int16_t day) {
  int32_t y = year;
  int32_t m = month + 1;
  if (month == 1 || month == 2) {
    y = year - 1;
    m = month + 13;
  }
  int32_t w = (1461 * y) / 4 + (153 * m) / 5 + day - 621049;
  // Keep the result in 0..6 for dates whose day count is negative.
  return static_cast<int16_t>(((w % 7) + 7) % 7);
}
