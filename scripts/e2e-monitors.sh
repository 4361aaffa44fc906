#!/usr/bin/env bash
# Runs the two-monitor scenarios: Wine without a virtual desktop on a Xephyr
# display with two Xinerama heads side by side (1280 x 800 and 1024 x 768),
# itself shown on an Xvfb. A prefix of its own keeps the main one's desktop
# settings out of the way.
#   scripts/e2e-monitors.sh BUILD_WIN_DIR
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:?usage: scripts/e2e-monitors.sh BUILD_WIN_DIR}" && pwd)"

export WINEPREFIX="$ROOT/.cache/wineprefix-monitors"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
SHOTS="$ROOT/out/screenshots"
mkdir -p "$SHOTS"

if [ ! -f "$WINEPREFIX/.rotapix-setup" ]; then
    rm -rf "$WINEPREFIX"
    env -u DISPLAY wineboot -i </dev/null >/dev/null 2>&1
    # Xinerama gives Wine the heads as they are laid out; RandR would show one.
    env -u DISPLAY wine reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /d N /f </dev/null >/dev/null 2>&1
    wineserver -w
    echo 1 >"$WINEPREFIX/.rotapix-setup"
fi

free_display() {
    local n=$1
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    echo "$n"
}
host=$(free_display 90)
Xvfb ":$host" -screen 0 2400x900x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 1 100); do DISPLAY=":$host" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
heads=$(free_display $((host + 1)))
DISPLAY=":$host" Xephyr ":$heads" +xinerama -screen 1280x800+0+0 -screen 1024x768+1280+0 -nolisten tcp \
    </dev/null >/dev/null 2>&1 &
xephyr=$!
for _ in $(seq 1 100); do DISPLAY=":$heads" xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
cleanup() {
    wineserver -k </dev/null >/dev/null 2>&1
    kill "$xephyr" "$xvfb" 2>/dev/null
    wait "$xephyr" "$xvfb" 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=":$heads"
wine "$BUILD/rotapix-e2e.exe" --exe "$(winepath -w "$BUILD/Rotapix.exe")" \
    --screenshots "$(winepath -w "$SHOTS")" two_monitors </dev/null
