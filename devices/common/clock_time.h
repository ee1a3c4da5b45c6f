// The device clock: loaded from the PC once, then advanced one second at a time.
#pragma once
#include <cstdint>

struct ClockTime {
  int16_t year;
  int16_t month;    // 1..12
  int16_t day;      // 1..31
  int16_t hour;     // 0..23
  int16_t minute;   // 0..59
  int16_t second;   // 0..59
  int16_t weekday;  // 0..6, 0 = Sunday
};

// The clock never passes this year: 31 December of it is followed by 1 January of it.
constexpr int16_t CLOCK_LAST_YEAR = 2099;

// Fills the date and time from the PC's local time; weekday is left alone.
void Clock_LoadPcTime(ClockTime* clock);

// One second later, carrying into the minute.
void Clock_TickSecond(ClockTime* clock);

// One minute later, carrying into hour, day, month and year; the weekday moves
// on with the day (whoever loads the clock sets it first).
void Clock_TickMinute(ClockTime* clock);
