// The libFuzzer entry point of one target; KIT_FUZZ_TARGET names its function.
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kit::fuzz::KIT_FUZZ_TARGET(data, size);
}
