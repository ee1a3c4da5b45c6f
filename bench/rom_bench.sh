#!/usr/bin/env bash
# Whole-process timings of the ROM commands, beside the reference tools:
#   1. `dravik rom` composing 200 files of 256 KiB (50 MiB) into one ROM data file,
#      beside `cat` of the same files into one file, the floor (target: at most 1.05 x cat),
#      both replacing their previous output, then both writing new files: ext4 starts
#      writing a file out when it is renamed over another, which cat's truncation does not;
#   2. `dravik bin2c` of a 1 MiB file, beside `xxd -i` of the same file
#      (target: at most 0.25 x xxd -i);
# and the peak memory of each dravik run (target for bin2c: under 32 MiB).
# The two commands of a pair run in turn, run by run, without a shell (bench/alternate.py).
# Needs: python3, xxd, GNU time.
# Outputs go to a folder in memory unless BENCH_DIR names another (bench/work_folder.sh).
# Usage: bench/rom_bench.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
dravik="$(cd "$build" && pwd)/dravik"
[ -x "$dravik" ] || { echo "build first: $dravik is missing" >&2; exit 1; }
. bench/work_folder.sh
work=$(bench_work_folder)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data" "$work/out"

# 200 data files of 256 KiB of varied bytes, and a description listing them.
head -c $((200 * 262144)) /dev/urandom > "$work/all.bin"
split -b 262144 -d -a 3 "$work/all.bin" "$work/data/f"
rm "$work/all.bin"
{
  echo '<romfile name="bench.rom" macro="ROM" address="0x1000000">'
  echo '='
  first=1
  for f in "$work"/data/f*; do
    [ $first -eq 1 ] || echo '+'
    first=0
    echo "<file name=\"data/$(basename "$f")\">"
  done
} > "$work/bench.faf"
head -c 1048576 /dev/urandom > "$work/one.bin"

alternate="$(pwd)/bench/alternate.py"
cd "$work"
echo
describe_work_folder .
python3 "$alternate" --label "rom, 200 x 256 KiB: dravik / cat" --target 1.05 --warmup 2 --runs 21 \
  --out-b out/cat.rom -- "$dravik" rom bench.faf -o out -- cat data/f*
python3 "$alternate" --label "rom, new files: dravik / cat" --warmup 2 --runs 21 \
  --out-b out/cat.rom --remove-a out/bench.rom --remove-a out/bench.h --remove-b out/cat.rom \
  -- "$dravik" rom bench.faf -o out -- cat data/f*
python3 "$alternate" --label "bin2c, 1 MiB: dravik / xxd -i" --target 0.25 --warmup 3 --runs 31 \
  -- "$dravik" bin2c one.bin -o one.c -- xxd -i one.bin one_xxd.c
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
cmp -s out/bench.rom out/cat.rom && same="identical" || same="DIFFERENT"
echo "ROM $same to cat's file"
echo "peak memory, rom run:   $(peak "$dravik" rom bench.faf -o out) KiB"
echo "peak memory, bin2c run: $(peak "$dravik" bin2c one.bin -o one.c) KiB (target < 32768)"
