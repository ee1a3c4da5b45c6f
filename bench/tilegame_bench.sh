#!/usr/bin/env bash
# Tile game benchmarks: the cost of one pass with a full redraw of the 136
# cells and a refresh, and the CPU the game uses while nobody plays, over 10 s
# (the real message loop, then a scripted run that only waits).
# Usage: bench/tilegame_bench.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
"$build/bench/tilegame_pass_bench" 2>/dev/null
TIMEFORMAT='%U %S'
report() {
  read -r user sys <<< "$2"
  echo "$1: $user s user + $sys s system over 10 s = $(echo "scale=2; ($user + $sys) * 10" | bc) % of one core"
}
cpu=$( { time timeout 10 "$build/Tarvo_MJ" >/dev/null 2>&1 || true; } 2>&1 )
report "idle" "$cpu"
script=$(mktemp)
printf 'wait 10000\nexit\n' > "$script"
cpu=$( { time "$build/Tarvo_MJ" --script "$script" >/dev/null 2>&1; } 2>&1 )
rm -f "$script"
report "idle, scripted" "$cpu"
