#!/usr/bin/env bash
# Whole-process timings of `dravik convert`, beside the reference tools:
#   1. an 800 x 800 JPEG to 4 bits in scan mode 2, beside djpeg decoding the same file
#      (target: at most 1.3 x djpeg);
#   2. an 800 x 800 24-bit BMP to 1 bit in scan mode 0, beside ImageMagick writing the
#      same picture as packed 1-bit gray (target: at most 0.25 x ImageMagick);
# and the peak memory of each dravik run (target: under 64 MiB).
# Needs: hyperfine, djpeg (libjpeg-turbo-progs), ImageMagick, GNU time.
# Usage: bench/convert_bench.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dravik="$build/dravik"
[ -x "$dravik" ] || { echo "build first: $dravik is missing" >&2; exit 1; }
magick=/usr/bin/convert-im6.q16
[ -x "$magick" ] || magick=$(command -v convert)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A busy 800 x 800 picture, so neither decoder gets an easy ride.
"$magick" -size 800x800 plasma:fractal -seed 7 "$work/in.bmp" 2>/dev/null ||
  "$magick" -size 800x800 gradient:red-blue -swirl 200 "$work/in.bmp"
"$magick" "$work/in.bmp" -type TrueColor BMP3:"$work/in24.bmp"
"$magick" "$work/in.bmp" -quality 90 "$work/in.jpg"

hyperfine -N --warmup 3 --runs 30 --export-json "$work/jpeg.json" \
  "$dravik convert $work/in.jpg -o $work/out.bpp --bits 4 --scan 2 --force" \
  "djpeg -outfile $work/out.ppm $work/in.jpg"
hyperfine -N --warmup 3 --runs 30 --export-json "$work/bmp.json" \
  "$dravik convert $work/in24.bmp -o $work/out1.bpp --bits 1 --scan 0 --force" \
  "$magick $work/in24.bmp -threshold 50% -depth 1 gray:$work/out.gray"

ratio() {
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print("%.3f" % (r[0]["median"]/r[1]["median"]))' "$1"
}
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
echo
echo "JPEG 800x800 -> 4 bits mode 2: dravik / djpeg medians = $(ratio "$work/jpeg.json") (target <= 1.3)"
echo "BMP 800x800 -> 1 bit mode 0:  dravik / ImageMagick medians = $(ratio "$work/bmp.json") (target <= 0.25)"
echo "peak memory, JPEG run: $(peak "$dravik" convert "$work/in.jpg" -o "$work/m.bpp" --bits 4 --scan 2 --force) KiB"
echo "peak memory, BMP run:  $(peak "$dravik" convert "$work/in24.bmp" -o "$work/m1.bpp" --force) KiB (target < 65536)"
