#!/usr/bin/env bash
# Whole-process timings of `dravik convert`, beside the reference tools:
#   1. an 800 x 800 JPEG (quality 90) to 4 bits in scan mode 2 (.bpp), beside djpeg
#      decoding the same file (target: at most 1.15 x djpeg);
#   2. the same JPEG to a C array (.c), beside djpeg (target: at most 1.6 x djpeg);
#   3. a 100 x 100 JPEG to .bpp, beside djpeg (target: at most 1.3 x djpeg);
#   1-3 again, each run writing a new file (the old one removed, untimed);
#   4. an 800 x 800 24-bit BMP to 1 bit in scan mode 0, beside ImageMagick writing the
#      same picture as packed 1-bit gray (target: at most 0.25 x ImageMagick);
# and the peak memory of each dravik run (target: under 64 MiB).
# The two commands of a pair run in turn, run by run, without a shell (bench/alternate.py).
# Needs: python3, djpeg (libjpeg-turbo-progs), ImageMagick, GNU time.
# Outputs go to a folder in memory unless BENCH_DIR names another (bench/work_folder.sh).
# Usage: bench/convert_bench.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dravik="$build/dravik"
[ -x "$dravik" ] || { echo "build first: $dravik is missing" >&2; exit 1; }
magick=/usr/bin/convert-im6.q16
[ -x "$magick" ] || magick=$(command -v convert)
. bench/work_folder.sh
work=$(bench_work_folder)
trap 'rm -rf "$work"' EXIT

# A busy 800 x 800 picture, so neither decoder gets an easy ride.
"$magick" -size 800x800 plasma:fractal -seed 7 "$work/in.bmp" 2>/dev/null ||
  "$magick" -size 800x800 gradient:red-blue -swirl 200 "$work/in.bmp"
"$magick" "$work/in.bmp" -type TrueColor BMP3:"$work/in24.bmp"
"$magick" "$work/in.bmp" -quality 90 "$work/in.jpg"
"$magick" "$work/in.bmp" -resize 100x100 -quality 90 "$work/small.jpg"

run() { python3 bench/alternate.py "$@"; }
echo
describe_work_folder "$work"
run --label "JPEG 800x800 -> .bpp: dravik / djpeg" --target 1.15 --warmup 3 --runs 31 \
  -- "$dravik" convert "$work/in.jpg" -o "$work/out.bpp" --bits 4 --scan 2 --force \
  -- djpeg -outfile /dev/null "$work/in.jpg"
run --label "JPEG 800x800 -> .c: dravik / djpeg" --target 1.6 --warmup 3 --runs 31 \
  -- "$dravik" convert "$work/in.jpg" -o "$work/out.c" --bits 4 --scan 2 --force \
  -- djpeg -outfile /dev/null "$work/in.jpg"
run --label "JPEG 100x100 -> .bpp: dravik / djpeg" --target 1.3 --warmup 5 --runs 61 \
  -- "$dravik" convert "$work/small.jpg" -o "$work/small.bpp" --bits 4 --scan 2 --force \
  -- djpeg -outfile /dev/null "$work/small.jpg"
# The same three into a new file each run (the old output removed untimed): on a
# file system mounted with discard and no journal, removing or replacing a file
# waits for the device to discard its blocks, a cost of the file system that djpeg,
# writing to /dev/null, never pays.
run --label "  the same, new .bpp each run" --target 1.15 --warmup 3 --runs 31 --remove-a "$work/new.bpp" \
  -- "$dravik" convert "$work/in.jpg" -o "$work/new.bpp" --bits 4 --scan 2 \
  -- djpeg -outfile /dev/null "$work/in.jpg"
run --label "  the same, new .c each run" --target 1.6 --warmup 3 --runs 31 --remove-a "$work/new.c" \
  -- "$dravik" convert "$work/in.jpg" -o "$work/new.c" --bits 4 --scan 2 \
  -- djpeg -outfile /dev/null "$work/in.jpg"
run --label "  the same, new small .bpp each run" --target 1.3 --warmup 5 --runs 61 --remove-a "$work/new-small.bpp" \
  -- "$dravik" convert "$work/small.jpg" -o "$work/new-small.bpp" --bits 4 --scan 2 \
  -- djpeg -outfile /dev/null "$work/small.jpg"
run --label "BMP 800x800 -> 1 bit: dravik / IM" --target 0.25 --warmup 3 --runs 21 \
  -- "$dravik" convert "$work/in24.bmp" -o "$work/out1.bpp" --bits 1 --scan 0 --force \
  -- "$magick" "$work/in24.bmp" -threshold 50% -depth 1 "gray:$work/out.gray"

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo "peak memory, JPEG run: $(peak "$dravik" convert "$work/in.jpg" -o "$work/m.bpp" --bits 4 --scan 2 --force) KiB"
echo "peak memory, BMP run:  $(peak "$dravik" convert "$work/in24.bmp" -o "$work/m1.bpp" --force) KiB (target < 65536)"
