#!/usr/bin/env bash
# Sets up what is missing, builds Rotapix.exe and starts it in Wine's
# virtual desktop. With no display it starts Xvfb, waits for the main
# window, saves a screenshot to out/rotapix.png and stops.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

bash scripts/setup.sh
bash scripts/build.sh windows

# The program keeps its settings next to itself: give it a folder of its own.
PROGRAM="$ROOT/out/program"
mkdir -p "$PROGRAM"
cp build-win/Rotapix.exe "$PROGRAM/"

had_display=0
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then had_display=1; fi
# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
rotapix_start_display
rotapix_start_wineserver

if [ "$had_display" -eq 1 ]; then
    exec wine "$PROGRAM/Rotapix.exe" </dev/null
fi

trap rotapix_stop_wine EXIT
wine "$PROGRAM/Rotapix.exe" </dev/null >/dev/null 2>&1 &
# The start-up writes the language once the main window is up.
for _ in $(seq 1 150); do
    grep -qs "Nyelv" "$PROGRAM/Rotapix.ini" && break
    sleep 0.2
done
sleep 2  # let the desktop finish painting
import -window root "$ROOT/out/rotapix.png"
echo "Rotapix is running on the virtual display; screenshot: out/rotapix.png"
