#!/usr/bin/env bash
# Builds and runs the whole test suite under a sanitizer preset.
# usage: scripts/sanitize.sh [asan|tsan]   (default asan: AddressSanitizer + UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-asan}
scripts/setup.sh >/dev/null   # the Debian packages, and the ordinary build the tests expect beside them
cmake --preset "$preset" >/dev/null
cmake --build "build-$preset" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
# fontconfig keeps its caches until the process ends: not our leak.
export LSAN_OPTIONS="suppressions=$PWD/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:suppressions=$PWD/cmake/tsan.supp"
ctest --test-dir "build-$preset" --output-on-failure -j "$(nproc)" --timeout 600
