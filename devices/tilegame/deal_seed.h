// Where the deal's random seed comes from. Normally every deal seeds from the
// current time in seconds. A fixed seed makes games replayable: the first deal
// then uses that seed, the next deal seed + 1, and so on, so a new game still
// differs from the last one.
//
// The environment variable TARVO_MJ_SEED (a decimal number) fixes the seed for
// a whole run; it is read before the first deal.
#pragma once

constexpr const char* DEAL_SEED_VARIABLE = "TARVO_MJ_SEED";

// Fixes the seed of the next deal (and counts up from it for later deals).
void set_deal_seed(unsigned seed);

// Goes back to seeding every deal from the clock.
void use_clock_seed();

// Reads TARVO_MJ_SEED; fixes the seed and returns true when it holds a
// decimal number, otherwise leaves the seed alone and returns false.
bool read_deal_seed_from_environment();

// The seed for the deal about to be made.
unsigned next_deal_seed();
