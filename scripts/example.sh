#!/usr/bin/env bash
# Installs the built kit into a temporary prefix and builds and tests the
# device-program example against it, as a team outside this tree would:
# find_package(Tarvo 1.0), tarvo_add_script_test, ctest with a JUnit report.
# Usage: scripts/example.sh [build folder]   (after scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${KIT_BUILD_DIR:-build}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S examples/hello_device -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/build" -j "$(nproc)"
ctest --test-dir "$work/build" --output-on-failure --output-junit "$work/junit.xml"
grep -q '<testsuite' "$work/junit.xml"
echo "example: built and tested against the installed kit"
