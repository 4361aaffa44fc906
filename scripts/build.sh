#!/usr/bin/env bash
# Builds the native tree (unit tests), the unit tests once more for i386 Linux
# and the Windows trees (Rotapix.exe and the end-to-end driver):
#   scripts/build.sh [native|i386|windows|all]
# build-win holds the 32-bit program we ship; where this machine cannot run
# 32-bit code, build-win64 holds the x86-64 build that the tests run instead,
# and build-i386's tests run under qemu-i386-static.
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
if [ "$what" = i386 ] || [ "$what" = all ]; then
    emulator=()
    rotapix_runs_32bit || emulator=(-DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v qemu-i386-static)")
    cmake -S . -B build-i386 -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/linux-i386.cmake" \
        -DROTAPIX_GTEST_SOURCE=/usr/src/googletest "${emulator[@]}" >/dev/null
    cmake --build build-i386 --target rotapix_unit_tests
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
