/*
 * Holds the shared seed state used by the deal. Any setter marks it settled, so next_deal_seed
 * reads the environment only when nothing was set before the first deal.
 */
#include "devices/tilegame/deal_seed.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

struct DealSeed {
  bool settled;   // the environment has been read or the seed set by hand
  bool fixed;     // deals use `next` instead of the clock
  unsigned next;
};

static DealSeed g_deal_seed = {false, false, 0};

void set_deal_seed(unsigned seed) {
  g_deal_seed.settled = true;
  g_deal_seed.fixed = true;
  g_deal_seed.next = seed;
}

void use_clock_seed() {
  g_deal_seed.settled = true;
  g_deal_seed.fixed = false;
}

bool read_deal_seed_from_environment() {
  // The state is settled even on failure, so a bad value is never read again. `fixed` and `next`
  // keep their earlier values.
  g_deal_seed.settled = true;
  const char* text = std::getenv(DEAL_SEED_VARIABLE);
  // Requiring a leading digit rejects empty text, signs and leading spaces, which strtoul would
  // otherwise accept.
  if (text == nullptr || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long value = std::strtoul(text, &end, 10);
  // Trailing characters are rejected. The range test matters where unsigned long is 64 bits.
  if (errno != 0 || *end != '\0' || value > 0xFFFFFFFFul) return false;
  set_deal_seed(static_cast<unsigned>(value));
  return true;
}

unsigned next_deal_seed() {
  if (!g_deal_seed.settled) read_deal_seed_from_environment();
  if (!g_deal_seed.fixed) return static_cast<unsigned>(std::time(nullptr));
  // The counter goes up by one after each deal and wraps from the largest value to 0.
  return g_deal_seed.next++;
}
