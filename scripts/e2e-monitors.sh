#!/usr/bin/env bash
# Runs the two-monitor scenarios: Wine without a virtual desktop on a Xephyr
# display with two Xinerama heads side by side (1280 x 800 and 1024 x 768),
# itself shown on an Xvfb. A prefix of its own keeps the main one's desktop
# settings out of the way.
#   scripts/e2e-monitors.sh BUILD_WIN_DIR
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:?usage: scripts/e2e-monitors.sh BUILD_WIN_DIR}" && pwd)"

# Xinerama gives Wine the heads as they are laid out; RandR would show one.
ROTAPIX_PREFIX_NAME=wineprefix-monitors
ROTAPIX_PREFIX_REG='REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"UseXRandR"="N"'
# shellcheck source=scripts/wine-env.sh
source "$ROOT/scripts/wine-env.sh" || exit 1
SHOTS="$ROOT/out/screenshots"
mkdir -p "$SHOTS"

xvfb="" xephyr="" host="" heads=""
cleanup() {
    rotapix_wineserver -k </dev/null >/dev/null 2>&1
    for pid in $xephyr $xvfb; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM
rotapix_start_x xvfb host Xvfb -screen 0 2400x900x24 || exit 1
DISPLAY="$host" rotapix_start_x xephyr heads \
    Xephyr +xinerama -screen 1280x800+0+0 -screen 1024x768+1280+0 || exit 1
export DISPLAY="$heads"
rotapix_wine "$BUILD/rotapix-e2e.exe" --exe "$(rotapix_winepath "$BUILD/Rotapix.exe")" \
    --screenshots "$(rotapix_winepath "$SHOTS")" two_monitors </dev/null
