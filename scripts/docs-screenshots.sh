#!/usr/bin/env bash
# Remakes the screenshots in docs/ from the page_gallery scenario: every page
# of the main window in both languages, as PNG.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/setup.sh
bash scripts/build.sh windows
source scripts/machine.sh
rotapix_pick_windows_build
bash scripts/e2e.sh "$ROTAPIX_WIN_BUILD" page_gallery
mkdir -p docs
for shot in out/screenshots/page_gallery-*.bmp; do
    name="$(basename "$shot" .bmp)"
    convert "$shot" "docs/main-${name#page_gallery-}.png"
done
ls docs
