#!/usr/bin/env bash
# Thread stress of the simulator: 1,000 resets and 200 start/close cycles of a
# device main that alternates between waiting and spinning, in a build folder
# (default: build; the asan and tsan presets' folders work too).
# usage: bench/tarvo_stress.sh [BUILD_FOLDER]   (TARVO_STRESS_RESETS / TARVO_STRESS_RUNS change the counts)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target tarvo_stress -j "$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen /usr/bin/time -f "total %e s, peak %M KiB" "$build/tarvo_stress"
