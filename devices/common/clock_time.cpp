/*
 * Keeps a broken-down clock that is loaded once from the PC and then only moved forward by ticks.
 * Each overflow carries into the next larger field through Clock_TickMinute, with Date_DaysInMonth
 * deciding month lengths and Date_Weekday resetting the weekday when the year wraps.
 */
#include "devices/common/clock_time.h"

#include "devices/common/date.h"
#include "platform/base/local_time.h"

void Clock_LoadPcTime(ClockTime* clock) {
  kit::LocalTime now = kit::local_time_now();
  clock->year = static_cast<int16_t>(now.year);
  clock->month = static_cast<int16_t>(now.month);
  clock->day = static_cast<int16_t>(now.day);
  clock->hour = static_cast<int16_t>(now.hour);
  clock->minute = static_cast<int16_t>(now.minute);
  clock->second = static_cast<int16_t>(now.second);
}

void Clock_TickSecond(ClockTime* clock) {
  clock->second++;
  if (clock->second > 59) {
    clock->second = 0;
    Clock_TickMinute(clock);
  }
}

void Clock_TickMinute(ClockTime* clock) {
  clock->minute++;
  if (clock->minute <= 59) return;
  clock->minute = 0;
  clock->hour++;
  if (clock->hour <= 23) return;
  clock->hour = 0;
  // The weekday wraps modulo 7, so Saturday (6) becomes Sunday (0).
  clock->weekday = static_cast<int16_t>((clock->weekday + 1) % 7);
  clock->day++;
  // The day is checked against the length of the month it is still in. For example, 28 February
  // 2023 plus one day gives 29, which is more than 28, so the clock moves to 1 March.
  if (clock->day <= Date_DaysInMonth(clock->year, clock->month)) return;
  clock->day = 1;
  clock->month++;
  if (clock->month <= 12) return;
  clock->month = 1;
  clock->year++;
  // For example, 23:59 on 31 December 2099 carries into year 2100, which is past the limit, so the
  // clock lands on 1 January 2099.
  if (clock->year > CLOCK_LAST_YEAR) {
    // Back to the start of the last year, whose weekday is its own.
    clock->year = CLOCK_LAST_YEAR;
    clock->weekday = Date_Weekday(clock->year, 1, 1);
  }
}
