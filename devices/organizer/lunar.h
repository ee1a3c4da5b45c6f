// Gregorian to Chinese lunar dates, stem-branch year names and solar terms.
#pragma once
#include <cstdint>

#include "devices/common/clock_time.h"

struct LunarDate {
  int16_t cycle;  // year in the sixty-year cycle, 0 = 庚子 (1900)
  int16_t month;  // 1..12; a leap month carries the number it repeats
  int16_t day;    // 1..30
};

// GB2312 name tables (two-character names have one blank between the characters).
extern const char* const LunarStemNames[10];      // index cycle mod 10
extern const char* const LunarBranchNames[12];    // index cycle mod 12
extern const char* const LunarMonthNames[13];     // index 1..12
extern const char* const LunarDayNames[31];       // index 1..30
extern const char* const SolarTermNames[24];      // index 0..23

// The lunar date of the Gregorian date in date's year, month and day. Right for
// 1950-01-01 .. 2060-12-31. Dates the tables do not reach (before the lunar new
// year of 1949, after 2060, or not a real date) give {-1, -1, -1}.
LunarDate Lunar_FromSolar(const ClockTime* date);

// Leap month of lunar year 1949..2060, 0 when it has none.
int16_t Lunar_LeapMonth(int16_t lunarYear);

// Days of the k-th month (1..13, calendar order) of lunar year 1949..2060.
int16_t Lunar_MonthLength(int16_t lunarYear, int16_t k);

// Writes the stem and the branch of the cycle year and a terminating zero (5 bytes).
void Lunar_CycleName(int16_t cycle, char* out);

// The name of the solar term that falls on the date, or null. Years 1950..2049;
// other years have none.
const char* Lunar_SolarTerm(const ClockTime* date);
