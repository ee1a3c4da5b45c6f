// Gregorian date helpers.
#pragma once
#include <cstdint>

// 28..31; month values outside 1..12 count as 31-day months.
int16_t Date_DaysInMonth(int16_t year, int16_t month);

// Day of the week, 0 = Sunday. Right from 1 March 1900 to 28 February 2100
// (the formula has no century correction).
int16_t Date_Weekday(int16_t year, int16_t month, int16_t day);
