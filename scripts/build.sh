#!/usr/bin/env bash
# Builds the native tree (unit tests) and the Windows tree (Rotapix.exe and
# the end-to-end driver):  scripts/build.sh [native|windows|all]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
what="${1:-all}"
if [ "$what" = native ] || [ "$what" = all ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build
fi
if [ "$what" = windows ] || [ "$what" = all ]; then
    cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build build-win
fi
