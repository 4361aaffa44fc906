#!/usr/bin/env bash
# Runs the scenarios that need monitors of their own, each layout on an X
# display of its own with Wine without a virtual desktop:
#   two  - two Xinerama heads side by side (1280 x 800 and 1024 x 768) on a
#          Xephyr display, itself shown on an Xvfb: two_monitors
#   mixed - a landscape 1920 x 1080 head with a portrait 1080 x 1920 one to
#          its right, the same way: mixed_monitors_each_image and
#          mixed_monitors_one_image
#   4k   - one 3840 x 2160 head on an Xvfb: monitor_4k
# A prefix of its own keeps the main one's desktop settings out of the way.
# One driver run, with its summary line, per layout.
#   scripts/e2e-monitors.sh BUILD_WIN_DIR [two|mixed|4k ...]
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:?usage: scripts/e2e-monitors.sh BUILD_WIN_DIR [two|mixed|4k ...]}" && pwd)"
shift
layouts=("$@")
[ ${#layouts[@]} -gt 0 ] || layouts=(two mixed 4k)

# Xinerama gives Wine the heads as they are laid out; RandR would show one.
ROTAPIX_PREFIX_NAME=wineprefix-monitors
ROTAPIX_PREFIX_REG='REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"UseXRandR"="N"'
# shellcheck source=scripts/wine-env.sh
source "$ROOT/scripts/wine-env.sh" || exit 1
SHOTS="$ROOT/out/screenshots"
mkdir -p "$SHOTS"

# The X servers of the layout running now. Wine's processes stay bound to
# the display they started on, so every layout ends them.
servers=()
stop_layout() {
    rotapix_wineserver -k </dev/null >/dev/null 2>&1
    rotapix_wineserver -w </dev/null >/dev/null 2>&1
    local pid
    for pid in "${servers[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    servers=()
}
trap stop_layout EXIT
trap 'exit 130' INT TERM

driver() {
    rotapix_wine "$BUILD/rotapix-e2e.exe" --exe "$(rotapix_winepath "$BUILD/Rotapix.exe")" \
        --screenshots "$(rotapix_winepath "$SHOTS")" "$@" </dev/null
}

layout_two() {
    local xvfb host xephyr heads
    rotapix_start_x xvfb host Xvfb -screen 0 2400x900x24 || return 1
    servers+=("$xvfb")
    DISPLAY="$host" rotapix_start_x xephyr heads \
        Xephyr +xinerama -screen 1280x800+0+0 -screen 1024x768+1280+0 || return 1
    servers+=("$xephyr")
    DISPLAY="$heads" driver two_monitors
}

layout_mixed() {
    local xvfb host xephyr heads
    rotapix_start_x xvfb host Xvfb -screen 0 3000x1920x24 || return 1
    servers+=("$xvfb")
    DISPLAY="$host" rotapix_start_x xephyr heads \
        Xephyr +xinerama -screen 1920x1080+0+0 -screen 1080x1920+1920+0 || return 1
    servers+=("$xephyr")
    DISPLAY="$heads" driver mixed_monitors_each_image mixed_monitors_one_image
}

layout_4k() {
    local xvfb screen
    rotapix_start_x xvfb screen Xvfb -screen 0 3840x2160x24 || return 1
    servers+=("$xvfb")
    DISPLAY="$screen" driver monitor_4k
}

status=0
for layout in "${layouts[@]}"; do
    case "$layout" in
        two) layout_two || status=1 ;;
        mixed) layout_mixed || status=1 ;;
        4k) layout_4k || status=1 ;;
        *) echo "e2e-monitors: unknown layout $layout" >&2; status=2 ;;
    esac
    stop_layout
done
exit "$status"
