#!/usr/bin/env bash
# Sets up, builds and runs the kit's main job: the command line converts the
# bundled sample picture into 1-bit device data and a C array.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${KIT_BUILD_DIR:-build}
mkdir -p "$build_dir/out"
"$build_dir/dravik" convert samples/logo.bmp -o "$build_dir/out/logo.bpp" --force
"$build_dir/dravik" convert samples/logo.bmp -o "$build_dir/out/logo.c" --force
"$build_dir/dravik" decode "$build_dir/out/logo.bpp" -o "$build_dir/out/logo-check.png" --force
