#!/usr/bin/env bash
# Organizer benchmarks: the time of one Lunar_FromSolar call over every day
# from 1950-01-01 to 2060-12-31, and the CPU Tarvo_DEMP_PDA uses over 10 s idle
# with the test screen's calendar panel open (redrawn every second, caret
# blinking), less the CPU of a run that only starts and ends.
# Usage: bench/organizer_bench.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
"$build/bench/organizer_lunar_bench"

program="$build/Tarvo_DEMP_PDA"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Upper silk-screen button 1 (face 64, 53) opens the test screen.
printf 'wait 300\nclick 64 53\nwait 10000\nexit\n' > "$work/idle.txt"
printf 'wait 300\nclick 64 53\nexit\n' > "$work/start.txt"
TIMEFORMAT='%U %S'
cpu_of() { { time "$program" --script "$1" >/dev/null 2>&1; } 2>&1; }
read -r idle_user idle_sys <<< "$(cpu_of "$work/idle.txt")"
read -r start_user start_sys <<< "$(cpu_of "$work/start.txt")"
echo "idle with the calendar panel: $idle_user s user + $idle_sys s system in a run with 10 s idle;" \
     "start and end alone: $start_user s + $start_sys s"
echo "idle CPU: $(echo "scale=2; ($idle_user + $idle_sys - $start_user - $start_sys) * 10" | bc) % of one core"
