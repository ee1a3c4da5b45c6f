#!/usr/bin/env bash
# Sets up and builds the kit, then starts the window Dravik-Pixmolt. On a
# machine without a display (neither DISPLAY nor WAYLAND_DISPLAY set) it says
# so and runs the command-line job instead: the bundled sample picture becomes
# 1-bit device data and a C array, with a decoded check picture.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build_dir=${KIT_BUILD_DIR:-build}

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/Dravik-Pixmolt"
fi

echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): not starting the window" \
     "$build_dir/Dravik-Pixmolt; converting samples/logo.bmp with the command line instead."
mkdir -p "$build_dir/out"
"$build_dir/dravik" convert samples/logo.bmp -o "$build_dir/out/logo.bpp" --force
"$build_dir/dravik" convert samples/logo.bmp -o "$build_dir/out/logo.c" --force
"$build_dir/dravik" decode "$build_dir/out/logo.bpp" -o "$build_dir/out/logo-check.png" --force
echo "Wrote $build_dir/out/logo.bpp, $build_dir/out/logo.c and $build_dir/out/logo-check.png."
