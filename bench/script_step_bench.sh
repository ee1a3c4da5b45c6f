#!/usr/bin/env bash
# Scripted runs: the cost of one step of a 100-click script on each device
# program (a click is two steps, press and release), the run's start and end
# taken out by timing the same program with no clicks. Target: at most 20 ms a
# step on every program whose main waits for events. The keyboard handheld's
# main stops waiting for good after its 1001 colours (some 50 s of ticks); from
# then on every step costs the step wait's bound (--step-wait, 500 ms by
# default), which its row sets to 20 ms. This run ends long before that.
# Usage: bench/script_step_bench.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

now_ms() { date +%s%3N; }

# PROGRAM X Y [OPTIONS...]: a click on a face point the device takes (its pen area).
bench() {
  local program=$1 x=$2 y=$3
  shift 3
  printf 'wait 200\nexit\n' > base.txt
  { printf 'wait 200\n'; for _ in $(seq 100); do printf 'click %d %d\n' "$x" "$y"; done; printf 'exit\n'; } > clicks.txt
  local t0 t1 t2
  t0=$(now_ms)
  "$build/$program" --script base.txt "$@" > /dev/null 2>&1
  t1=$(now_ms)
  "$build/$program" --script clicks.txt "$@" > /dev/null 2>&1
  t2=$(now_ms)
  local steps_ms=$(( (t2 - t1) - (t1 - t0) ))
  (( steps_ms < 0 )) && steps_ms=0
  echo "$program $*: 200 steps in $steps_ms ms = $(echo "scale=2; $steps_ms / 200" | bc) ms a step"
}

bench Tarvo_DEMP_PDA 120 150
bench Tarvo_DUAL 119 350
bench Tarvo_MJ 300 200
bench Tarvo_DEMO_PC 200 150 --step-wait 20
