#!/usr/bin/env bash
# Builds the native tree (unit tests) and the Windows trees (Rotapix.exe and
# the end-to-end driver):  scripts/build.sh [native|windows|all]
# build-win holds the 32-bit program we ship; where this machine cannot run
# 32-bit code, build-win64 holds the x86-64 build that the tests run instead.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
# shellcheck source=scripts/machine.sh
source scripts/machine.sh
rotapix_pick_windows_build

what="${1:-all}"
if [ "$what" = native ] || [ "$what" = all ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build
fi
build_windows() {
    cmake -S . -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-$1.cmake" >/dev/null
    cmake --build "$2"
}
if [ "$what" = windows ] || [ "$what" = all ]; then
    build_windows i686 build-win
    [ "$ROTAPIX_WIN_ARCH" = i686 ] || build_windows "$ROTAPIX_WIN_ARCH" "$ROTAPIX_WIN_BUILD"
fi
