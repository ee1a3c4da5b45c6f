/*
 * Gives the clock's local time, or the time in KIT_FIXED_TIME when that parses as five numbers;
 * then seconds are always zero.
 */
#include "platform/base/local_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kit {

LocalTime local_time_now() {
  if (const char* fixed = std::getenv("KIT_FIXED_TIME")) {
    LocalTime t{};
    if (std::sscanf(fixed, "%d-%d-%d %d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute) == 5)
      return t;
  }
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace kit
