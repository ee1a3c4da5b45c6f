#!/usr/bin/env bash
# The Debian package, as a user gets it: built with cpack from the build
# folder, unpacked into a scratch root (dpkg -x), its programs run from there
# (--version, a conversion, a device program's scripted run that needs its
# Rom), the device-program example built and tested against the unpacked
# CMake package, and lintian without errors.
# Usage: debian_package_test.sh BUILD_DIR SOURCE_DIR VERSION
# Exit code 77 (skipped) when the Debian packaging tools are missing.
set -euo pipefail
build=$1 source=$2 version=$3

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} not installed (Debian packages cmake, dpkg-dev, lintian, desktop-file-utils; scripts/setup.sh installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

echo "== building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Declared from the libraries the programs link; FreeType and libpng, loaded on first use, by hand.
for library in libc6 libqt6widgets6 libpng16-16 libjpeg62-turbo libfreetype6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done

root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr

echo "== the programs, their data and the desktop files"
for name in dravik Dravik-Pixmolt Tarvo_DEMP_PDA Tarvo_DUAL Tarvo_MJ Tarvo_DEMO_PC; do
  [ -L "$usr/bin/$name" ] || fail "usr/bin/$name is not a link"
  got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/$name" --version)
  [ "$got" = "$name $version" ] || fail "$name --version printed '$got', want '$name $version'"
done
for file in lib/dravik-kit/Rom lib/dravik-kit/DRAVIK.html share/man/man1/dravik.1.gz \
            share/applications/dravik-pixmolt.desktop share/icons/hicolor/32x32/apps/dravik-pixmolt.png \
            share/doc/dravik-kit/copyright share/doc/dravik-kit/README.md \
            include/tarvo-kit/tarvo/include/tarvo.h lib/cmake/Tarvo/TarvoConfig.cmake; do
  [ -s "$usr/$file" ] || fail "$file missing or empty"
done
cmp -s "$usr/lib/dravik-kit/Rom" "$build/Rom" || fail "the packaged Rom differs from the built one"
desktop-file-validate "$usr/share/applications/dravik-pixmolt.desktop" || fail "desktop entry"
grep -qx 'Exec=Dravik-Pixmolt %f' "$usr/share/applications/dravik-pixmolt.desktop" || fail "Exec line"
# Every command of the program has its section in the man page.
man_page=$(gzip -dc "$usr/share/man/man1/dravik.1.gz")
for command in $("$build/dravik" --help | sed -n 's/^  \([a-z0-9][a-z0-9-]*\)  .*/\1/p'); do
  grep -qxF ".SS ${command//-/\\-}" <<<"$man_page" || fail "man page lacks the command $command"
done

echo "== a conversion with the packaged dravik"
"$usr/bin/dravik" convert "$source/samples/logo.bmp" -o "$work/packaged.bpp"
"$build/dravik" convert "$source/samples/logo.bmp" -o "$work/built.bpp"
cmp "$work/packaged.bpp" "$work/built.bpp" || fail "the packaged dravik converts differently"

echo "== a PNG both ways with the packaged dravik (libpng is loaded only here)"
"$usr/bin/dravik" decode "$work/packaged.bpp" -o "$work/packaged.png" >/dev/null ||
  fail "the packaged dravik's decode to PNG"
"$usr/bin/dravik" convert "$work/packaged.png" -o "$work/packaged-again.bpp" >/dev/null ||
  fail "the packaged dravik's conversion of a PNG"
cmp "$work/packaged-again.bpp" "$work/built.bpp" || fail "a PNG written and read by the packaged dravik differs"

echo "== a font area with the packaged dravik (FreeType is loaded only here)"
dejavu=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
"$usr/bin/dravik" font --ascii "$dejavu" --hanzi "$dejavu" -o "$work/packaged.font" >/dev/null ||
  fail "the packaged dravik's font command"
"$build/dravik" font --ascii "$dejavu" --hanzi "$dejavu" -o "$work/built.font" >/dev/null
cmp "$work/packaged.font" "$work/built.font" || fail "the packaged dravik draws fonts differently"

echo "== a device program from the package finds its Rom"
# Neither this folder nor its parent holds a Rom: only the one beside the program.
(cd "$source/tests/devices/scripts" &&
 QT_QPA_PLATFORM=offscreen KIT_FIXED_TIME="2002-07-23 09:05" "$usr/bin/Tarvo_DEMP_PDA" --script organizer.txt) ||
  fail "the packaged organizer's scripted run"

echo "== the device-program example against the unpacked CMake package"
cmake -S "$source/examples/hello_device" -B "$work/example" -DCMAKE_PREFIX_PATH="$usr" >"$work/example.log" 2>&1 ||
  { cat "$work/example.log"; fail "configuring the example"; }
grep -q "$usr/lib/cmake/Tarvo" "$work/example/CMakeCache.txt" || fail "the example did not find the packaged Tarvo"
cmake --build "$work/example" -j 2 >>"$work/example.log" 2>&1 || { cat "$work/example.log"; fail "building the example"; }
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/example/HelloDevice" --version)
[ "$got" = "HelloDevice $version" ] || fail "HelloDevice --version printed '$got'"
ctest --test-dir "$work/example" --output-on-failure || fail "the example's script tests"

echo "== lintian"
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
if grep -q '^E: ' "$work/lintian.log"; then fail "lintian reports errors"; fi
echo "package test passed: $(basename "$deb")"
