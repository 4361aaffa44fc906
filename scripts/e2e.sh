#!/usr/bin/env bash
# Runs the end-to-end scenarios under Wine against a Windows build:
#   scripts/e2e.sh BUILD_WIN_DIR [scenario...]
# BUILD_WIN_DIR holds Rotapix.exe and rotapix-e2e.exe of the architecture
# this machine's Wine runs (scripts/machine.sh). Needs no display and
# nothing running: starts Xvfb if need be and stops what it started.
# Screenshots go to out/screenshots/. Exits with the driver's exit code.
set -uo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
    echo "usage: scripts/e2e.sh BUILD_WIN_DIR [scenario...]" >&2
    exit 2
fi
BUILD="$(cd "$1" && pwd)"
shift
for exe in Rotapix.exe rotapix-e2e.exe; do
    if [ ! -f "$BUILD/$exe" ]; then
        echo "e2e: $BUILD/$exe is missing" >&2
        exit 2
    fi
done

# shellcheck source=scripts/wine-env.sh
source "$ROOT/scripts/wine-env.sh" || exit 1
SHOTS="$ROOT/out/screenshots"
mkdir -p "$SHOTS"

trap rotapix_stop_wine EXIT
trap 'exit 130' INT TERM
rotapix_start_display || exit 1
rotapix_start_wineserver || exit 1

rotapix_wine "$BUILD/rotapix-e2e.exe" \
    --exe "$(rotapix_winepath "$BUILD/Rotapix.exe")" \
    --screenshots "$(rotapix_winepath "$SHOTS")" \
    --keys-script "$(rotapix_winepath "$ROOT/scripts/press-keys.sh")" \
    "$@" </dev/null
