#!/usr/bin/env bash
# Simulator benchmarks: the cost of one refresh for two layouts, with the
# frame unchanged and with every byte of it changing before each refresh, and
# the CPU an idle simulator uses over 10 s at the default 50 ms period.
# Usage: bench/tarvo_bench.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build=${1:-build}
program="$build/bench/tarvo_refresh_bench"
export QT_QPA_PLATFORM=offscreen
for layout in big big-changing small small-changing; do
  TARVO_BENCH_LAYOUT=$layout "$program" 2>/dev/null
done
script=$(mktemp)
printf 'wait 10000\nexit\n' > "$script"
TIMEFORMAT='%U %S'
cpu=$( { time TARVO_BENCH_LAYOUT=idle "$program" --script "$script" >/dev/null 2>&1; } 2>&1 )
rm -f "$script"
read -r user sys <<< "$cpu"
echo "idle: $user s user + $sys s system over 10 s = $(echo "scale=2; ($user + $sys) * 10" | bc) % of one core"
