#!/usr/bin/env bash
# Keyboard handheld benchmarks: the cost of one refresh of Tarvo_DEMO_PC, and
# the CPU the program uses over 10 s once its 1001 colour changes are done and
# its main spins (that spin is the program's behaviour).
# Usage: bench/keyboard_bench.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
"$build/bench/keyboard_refresh_bench" 2>/dev/null

clicks=$(mktemp)
idle=$(mktemp)
{ printf 'wait 50\n'; for _ in $(seq 1001); do printf 'click 20 328\n'; done; } > "$clicks"
cp "$clicks" "$idle"
printf 'exit\n' >> "$clicks"
printf 'wait 10000\nexit\n' >> "$idle"
TIMEFORMAT='%U %S'
cpu_of() { { time "$build/Tarvo_DEMO_PC" --script "$1" >/dev/null 2>&1; } 2>&1; }
read -r user1 sys1 <<< "$(cpu_of "$clicks")"
read -r user2 sys2 <<< "$(cpu_of "$idle")"
rm -f "$clicks" "$idle"
echo "after the 1001 changes: $(echo "scale=2; ($user2 + $sys2 - $user1 - $sys1) * 10" | bc) % of one core over 10 s"
