#!/usr/bin/env bash
# Runs every fuzz target in turn under the address and undefined-behaviour sanitizers.
# usage: fuzz/run_fuzzers.sh [SECONDS_PER_TARGET] [RUNS_PER_TARGET] [TARGET...]
#   defaults: 3600 seconds, 10 million runs, all targets; a target stops at whichever comes first.
# Builds the "fuzz" preset first (clang). Findings land in build-fuzz/findings/<target>/:
# minimise one with  build-fuzz/fuzz/fuzz_<target> -minimize_crash=1 -runs=100000 FILE
# and commit it to fuzz/regressions/<target>/, where the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
runs=${2:-10000000}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bmp_reader open_picture bpp_file c_picture rom_description script_parser
                                gbk_text device_files)

cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$work" "$findings"
  cp -n fuzz/corpus/"$t"/* "$work"/ 2>/dev/null || true
  echo "== $t: up to $seconds s or $runs runs"
  build-fuzz/fuzz/fuzz_"$t" "$work" -max_total_time="$seconds" -runs="$runs" -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 2>&1 |
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==ERROR|SUMMARY)' || true
done
