// The local date and time, as the banners of generated text files show it.
#pragma once

namespace kit {

struct LocalTime {
  int year, month, day, hour, minute, second;
};

// The current local time. When the environment variable KIT_FIXED_TIME holds
// "YYYY-MM-DD HH:MM" that time is given instead, so generated files can be compared.
LocalTime local_time_now();

}  // namespace kit
