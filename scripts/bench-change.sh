#!/usr/bin/env bash
# Benchmark of a whole wallpaper change in the real program under Wine: the
# end-to-end driver's bench_change scenario (the time from a click on
# "Change" to the new bitmap on disk and to the registry value) on a screen
# of 1920 x 1080 and one of 3840 x 2160, each next to the native benchmark's
# change of the same files (a whole process, as bench/compare.sh times it)
# and vipsthumbnail's for the same cover size, in the same run. Lanczos 3
# everywhere; figures are medians of five. Each screen's trace of every
# change (ROTAPIX_TRACE) is kept in out/bench-change/.
#   scripts/bench-change.sh [BUILD_WIN_DIR] [1080 | 4k ...]
# Needs scripts/build.sh native and windows first; installs vipsthumbnail
# (libvips-tools) when it is missing.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# A prefix of its own, with Wine's virtual desktop (and its shell) as the
# tests use it, sized to the X screen for each run: without a window manager
# on the X server, Wine would wait for one at every hide of a full-screen
# window.
ROTAPIX_PREFIX_NAME=wineprefix-bench
ROTAPIX_PREFIX_REG='REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops\Default]
"EnableShell"=dword:00000001'
# shellcheck source=scripts/wine-env.sh
source "$ROOT/scripts/wine-env.sh" || exit 1

BUILD="$ROTAPIX_WIN_BUILD"
if [ $# -gt 0 ] && [ -d "$1" ]; then BUILD="$(cd "$1" && pwd)"; shift; fi
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(1080 4k)
BENCH="$ROOT/build/bench/rotapix_imaging_bench"
for needed in "$BUILD/Rotapix.exe" "$BUILD/rotapix-e2e.exe" "$BENCH"; do
    [ -f "$needed" ] || { echo "bench-change: $needed is missing (scripts/build.sh all)" >&2; exit 2; }
done
if ! command -v vipsthumbnail >/dev/null; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends libvips-tools >/dev/null
fi
unset VIPS_CONCURRENCY

OUT="$ROOT/out/bench-change"
mkdir -p "$OUT" "$ROOT/out/screenshots"
DIR="$(mktemp -d)"
xvfb=""
stop_screen() {
    rotapix_wineserver -k </dev/null >/dev/null 2>&1
    rotapix_wineserver -w </dev/null >/dev/null 2>&1
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
    xvfb=""
}
trap 'stop_screen; rm -rf "$DIR"' EXIT
trap 'exit 130' INT TERM
"$BENCH" --make "$DIR" || exit 1

# Wall milliseconds of one command, the median of five runs.
timed() {
    local runs=()
    for _ in 1 2 3 4 5; do
        runs+=("$( { TIMEFORMAT='%3R'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{printf "%.0f", $1 * 1000}')")
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

# The size that covers the screen, as the automatic placement computes it.
cover() {
    awk -v w="$1" -v h="$2" -v mw="$3" -v mh="$4" 'function even(x,  r) { r = int(x + 0.5); if (r - x == 0.5 && r % 2) r--; return r }
        BEGIN { a = even(mh * w / h); if (mw > a) printf "%dx%d", mw, even(h * mw / w); else printf "%dx%d", a, mh }'
}

status=0
for screen in "${screens[@]}"; do
    case "$screen" in
        1080) size=1920x1080 ;;
        4k) size=3840x2160 ;;
        *) echo "bench-change: unknown screen $screen" >&2; exit 2 ;;
    esac
    echo "== $size =="
    trace="$OUT/trace-$size.txt"
    rm -f "$trace"
    env -u DISPLAY "$WINELOADER" reg.exe add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$size" /f \
        </dev/null >/dev/null 2>&1
    rotapix_wineserver -w </dev/null >/dev/null 2>&1
    rotapix_start_x xvfb display Xvfb -screen 0 "${size}x24" || exit 1
    # Every Wine program of the run on this screen, winepath too: the first
    # one binds the session's desktop to its display.
    export DISPLAY="$display"
    result="$(ROTAPIX_BENCH_IMAGES="$(rotapix_winepath "$DIR")" ROTAPIX_TRACE="$(rotapix_winepath "$trace")" \
        rotapix_wine "$BUILD/rotapix-e2e.exe" --exe "$(rotapix_winepath "$BUILD/Rotapix.exe")" \
        --screenshots "$(rotapix_winepath "$ROOT/out/screenshots")" bench_change </dev/null)" ||
        status=1
    stop_screen
    printf '%s\n' "$result" | grep -v '^bench_change bitmap ms:'
    read -r big small _ <<<"$(printf '%s\n' "$result" | sed -n 's/^bench_change bitmap ms: big=\([0-9-]*\) small=\([0-9-]*\).*/\1 \2/p')"

    printf '  %-16s %-11s %8s %8s %15s %13s\n' image target native vips "wine÷native" "wine÷vips"
    for image in landscape:6000:4000:"${big:-0}" photo1920a:1920:1280:"${small:-0}"; do
        IFS=: read -r name width height wine <<<"$image"
        target=$(cover "$width" "$height" "${size%x*}" "${size#*x}")
        native=$(timed "$BENCH" --change "$DIR/$name.jpg" "$size" "$DIR/ours.bmp")
        vips=$(timed vipsthumbnail "$DIR/$name.jpg" -s "$target!" -o "$DIR/vips.v")
        awk -v n="$name.jpg" -v t="$target" -v o="$native" -v v="$vips" -v w="$wine" 'BEGIN {
            printf "  %-16s %-11s %8d %8d %15.2f %13.2f\n", n, t, o, v, w / o, w / v }'
    done
    echo "  (native: rotapix_imaging_bench --change, a whole process; vips: vipsthumbnail -s WxH!, a whole"
    echo "   process; wine: the Change button's click to bitmap above; trace: out/bench-change/$(basename "$trace"))"
    echo
done
exit "$status"
