#!/usr/bin/env bash
# One batch call against one call per picture: 200 JPEG pictures of 800 x 800
# converted to 1-bit binary image files, by `dravik convert DIR -o OUT/` (every
# core) and by 200 calls `dravik convert IN -o OUT`. Target on 2 cores: the
# batch call at least 1.8 x faster. Both must write the same bytes.
# Needs: cjpeg (Debian's libjpeg-turbo-progs). The machine's load average is
# printed with the times: on a shared machine it decides how far cores help.
# Usage: bench/batch_bench.sh [build folder] [pictures]   (default: build 200)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-200}
dravik="$(cd "$build" && pwd)/dravik"
[ -x "$dravik" ] || { echo "build first: $dravik is missing" >&2; exit 1; }
command -v cjpeg >/dev/null || { echo "cjpeg is missing: install libjpeg-turbo-progs" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/single" "$work/batch"

# Four 800 x 800 scenes (gradients and rings, so the thresholds have work), each
# coded at 50 qualities: 200 different files of photo-like size.
for scene in 0 1 2 3; do
  awk -v s="$scene" 'BEGIN {
    print "P3\n800 800\n255"
    for (y = 0; y < 800; y++) {
      line = ""
      for (x = 0; x < 800; x++) {
        d = int(sqrt((x - 400) ^ 2 + (y - 400) ^ 2))
        line = line sprintf("%d %d %d ", (x + s * 60) % 256, (y * 3 + s * 40) % 256, (d * (s + 2)) % 256)
      }
      print line
    }
  }' > "$work/scene$scene.ppm"
done
n=0
while [ "$n" -lt "$count" ]; do
  scene=$((n % 4))
  quality=$((45 + n / 4))
  cjpeg -quality "$quality" "$work/scene$scene.ppm" > "$work/in/pic$(printf %03d "$n").jpg"
  n=$((n + 1))
done
rm -f "$work"/*.ppm

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"

start=$(now)
for f in "$work"/in/*.jpg; do
  "$dravik" convert "$f" -o "$work/single/$(basename "${f%.jpg}").bpp" > /dev/null
done
single=$(since "$start")

start=$(now)
"$dravik" convert "$work/in" -o "$work/batch1/" -j 1 > /dev/null
one_worker=$(since "$start")

start=$(now)
"$dravik" convert "$work/in" -o "$work/batch/" > /dev/null
batch=$(since "$start")

for out in batch batch1; do
  diff -r "$work/single" "$work/$out" > /dev/null || { echo "the batch call ($out) wrote other bytes" >&2; exit 1; }
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v n="$count" -v s="$single" -v b="$batch" -v o="$one_worker" 'BEGIN {
  printf "%d pictures: %d single calls %.2f s; one batch call %.2f s with one worker (%.2f x),\n", n, n, s, o, s / o
  printf "%.2f s on every core: %.2f x faster (target 1.8 x)\n", b, s / b
}'
