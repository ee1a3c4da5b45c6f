#!/usr/bin/env bash
# Every speed target of the kit in one run, each as a ratio to its peer (or a
# time where the floor is the machine itself), one after the other so that
# they share one state of the machine:
#   convert_bench.sh   .bpp, .c and the small picture beside djpeg; BMP beside ImageMagick
#   rom_bench.sh       dravik rom beside cat, bin2c beside xxd -i
#   tarvo_refresh_bench big-changing   one refresh with the frame changing (target <= 0.3 ms)
#   shell_bench        the window's start to first frame beside a minimal Qt program
# Prints the lines that carry a target; the full output of each part goes to
# the folder given by KEEP (default: a temporary one, removed).
# The conversions write in memory unless BENCH_DIR names a folder (bench/work_folder.sh).
# Usage: bench/targets.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${KEEP:-$(mktemp -d)}
[ -n "${KEEP:-}" ] || trap 'rm -rf "$out"' EXIT
mkdir -p "$out"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/convert_bench.sh "$build" > "$out/convert.txt"
bench/rom_bench.sh "$build" > "$out/rom.txt"
for i in 1 2 3; do
  QT_QPA_PLATFORM=offscreen TARVO_BENCH_LAYOUT=big-changing "$build/bench/tarvo_refresh_bench" 2>/dev/null
done > "$out/refresh.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/shell_bench" > "$out/shell.txt" 2>/dev/null
grep -h "outputs on" "$out/convert.txt"
grep -h "target" "$out/convert.txt" "$out/rom.txt"
sed 's/^/refresh, 320 x 240 8-bit LCD on 460 x 448, frame changing (target <= 0.3 ms): /' "$out/refresh.txt"
grep -h "target" "$out/shell.txt"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
