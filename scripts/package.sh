#!/usr/bin/env bash
# Builds the kit and its Debian package: build/packages/dravik-kit_VERSION_ARCH.deb.
# Usage: scripts/package.sh [build folder]   (installs what is missing through scripts/setup.sh)
# Install it with: sudo apt install ./build/packages/dravik-kit_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${KIT_BUILD_DIR:-build}}
KIT_BUILD_DIR=$build_dir bash scripts/setup.sh
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$build_dir/packages"
ls "$build_dir"/packages/*.deb
