#!/usr/bin/env bash
# Sets up what is missing, builds Rotapix.exe and starts it in Wine's
# virtual desktop. With no display it starts Xvfb, waits for the main
# window, saves a screenshot to out/rotapix.png and stops.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh windows

had_display=0
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then had_display=1; fi
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
# The program keeps its settings next to itself: give it a folder of its own.
PROGRAM="$ROOT/out/program"
mkdir -p "$PROGRAM"
cp "$ROTAPIX_WIN_BUILD/Rotapix.exe" "$PROGRAM/"

rotapix_start_display
rotapix_start_wineserver

if [ "$had_display" -eq 1 ]; then
    exec "$WINELOADER" "$PROGRAM/Rotapix.exe" </dev/null
fi

trap 'rotapix_stop_wine; rm -f "$started"' EXIT
started="$(mktemp)"
"$WINELOADER" "$PROGRAM/Rotapix.exe" </dev/null >/dev/null 2>&1 &
# The start-up writes the language once the main window is up.
for _ in $(seq 1 150); do
    [ -n "$(find "$PROGRAM/Rotapix.ini" -newer "$started" 2>/dev/null)" ] && break
    sleep 0.2
done
sleep 2  # let the desktop finish painting
import -window root "$ROOT/out/rotapix.png"
echo "Rotapix is running on the virtual display; screenshot: out/rotapix.png"
