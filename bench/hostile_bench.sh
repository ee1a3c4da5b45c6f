#!/usr/bin/env bash
# Time and peak memory of `dravik convert` on each hostile input: the committed
# reproducers of fuzz/regressions/open_picture/ (JPEG and PNG headers claiming
# huge sizes, ten thousand JPEG scans, CMYK/YCCK JPEGs, run-length bitmaps
# claiming 4096 x 4096 and more, transparency), a FIFO as the input and as a raw
# file's header side file, and C files of 250 MiB and over the 256 MiB limit.
# Target for each: refused (or converted) within 1 s and under 64 MiB peak.
# The 250 MiB C file is read, not refused, a megabyte at a time.
# Needs: GNU time.
# Usage: bench/hostile_bench.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dravik="$(cd "$build" && pwd)/dravik"
[ -x "$dravik" ] || { echo "build first: $dravik is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The reproducers, without the byte that picks the fuzz target's file name.
for f in fuzz/regressions/open_picture/*; do
  tail -c +2 "$f" > "$work/$(basename "$f")"
done
mkfifo "$work/fifo.bmp"
printf '\360\017' > "$work/raw.bpp"
mkfifo "$work/raw.bpp.des"
array='const unsigned char Image_x[8]={0,1,8,0,2,0,0xF0,0x0F};'
# 250 MiB of blanks and line ends before the array, and a sparse file just over the limit.
{ head -c $((250 << 20)) /dev/zero | tr '\0' ' '; printf '\r\n%s\r\n' "$array"; } > "$work/large-250m.c"
printf '%s' "$array" > "$work/over-limit.c"
truncate -s $(((256 << 20) + 1)) "$work/over-limit.c"

printf '%-26s %6s %9s %5s  %s\n' file seconds "peak KiB" exit message
for f in "$work"/*; do
  name=$(basename "$f")
  case "$name" in *.des | out.bpp | time.txt) continue ;; esac
  set +e
  timeout 20 /usr/bin/time -o "$work/time.txt" -f '%e %M' \
    "$dravik" convert "$f" -o "$work/out.bpp" --force > "$work/out.txt" 2>&1
  code=$?
  set -e
  read -r seconds peak < <(tail -1 "$work/time.txt" 2>/dev/null || echo "- -")
  [ $code -eq 124 ] && seconds=">20 (hung)"
  message=$(head -1 "$work/out.txt")  # whole: cutting bytes would split UTF-8 characters
  printf '%-26s %6s %9s %5s  %s\n' "$name" "$seconds" "$peak" "$code" "$message"
done
