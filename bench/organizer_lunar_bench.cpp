// Time per Lunar_FromSolar call over every day from 1950-01-01 to 2060-12-31.
#include <chrono>
#include <cstdio>

#include "devices/common/date.h"
#include "devices/organizer/lunar.h"

int main() {
  long calls = 0;
  long checksum = 0;
  // Each round walks the same 40,543 days (111 years, 28 of them leap years), so the 20 rounds
  // make 810,860 calls.
  const int rounds = 20;
  auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < rounds; round++) {
    for (int16_t year = 1950; year <= 2060; year++) {
      for (int16_t month = 1; month <= 12; month++) {
        int16_t days = Date_DaysInMonth(year, month);
        for (int16_t day = 1; day <= days; day++) {
          ClockTime date = {year, month, day, 0, 0, 0, 0};
          LunarDate lunar = Lunar_FromSolar(&date);
          // The checksum feeds every result into the printed line, so a change in any month, day
          // or cycle usually shows up there.
          checksum += lunar.month * 31 + lunar.day + lunar.cycle;
          calls++;
        }
      }
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // For example, 0.81 s over 810,860 calls prints about 1000 ns a call.
  std::printf("Lunar_FromSolar: %ld calls (%d rounds of 1950-01-01..2060-12-31), %.1f ns a call (checksum %ld)\n",
              calls, rounds, seconds * 1e9 / calls, checksum);
  return 0;
}
