// Runs a piece of a test in a child process under an address-space limit, so
// that a hostile input which makes a reader allocate without bound ends in a
// failed allocation in the child (seen as a crash or a wrong refusal) instead
// of taking the machine's memory, and one that hangs is killed and reported.
// Header and source need no Qt, so any suite can compile them in.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit_test {

// True when built with a sanitizer whose shadow memory reserves terabytes of
// address space: an address-space limit would stop such a process at start.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
#else
inline constexpr bool kSanitizerBuild = false;
#endif

inline constexpr uint64_t kChildAddressLimit = uint64_t{256} << 20;

struct ChildOutcome {
  bool exited = false;    // ended by returning or exiting, not by a signal
  int code = -1;          // its exit code when it exited
  int signal = 0;         // the signal that ended it otherwise (SIGKILL after a hang)
  std::string output;     // the child's stdout, stderr and report, in the order written
  bool limited = false;   // whether the address-space limit was applied
  uint64_t start_bytes = 0;  // the address space the child started with
  std::string describe() const;
};

// Forks; the child sets RLIMIT_AS to `address_limit` bytes (not in a sanitizer
// build), runs `body` and exits with its result. `body` reports through its
// string argument. A child still running after `hang_seconds` is killed: a
// reader that blocks for ever fails the test instead of stalling the suite.
ChildOutcome run_limited_child(const std::function<int(std::string& report)>& body,
                               uint64_t address_limit = kChildAddressLimit, unsigned hang_seconds = 60);

// The same for a program: `argv[0]` is executed (no shell) in the limited child.
ChildOutcome run_limited_program(const std::vector<std::string>& argv,
                                 uint64_t address_limit = kChildAddressLimit, unsigned hang_seconds = 60);

}  // namespace kit_test
