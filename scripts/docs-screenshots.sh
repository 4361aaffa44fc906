#!/usr/bin/env bash
# Remakes the screenshots in docs/ from the page_gallery scenario: every page
# of the main window and the companion window in both languages, and the
# images page in every theme, as PNG. Twice: at 96 DPI (100 %) in the test
# prefix, and at 144 DPI (150 %) in a prefix of its own whose desktop and X
# screen are large enough for the window at that scale; those names end in
# "-144".
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"
bash scripts/setup.sh
bash scripts/build.sh windows
source scripts/machine.sh
rotapix_pick_windows_build
mkdir -p docs

# Converts the gallery's pictures, adding $1 to their names.
convert_shots() {
    local shot name
    for shot in out/screenshots/page_gallery-*.bmp; do
        name="$(basename "$shot" .bmp)"
        convert "$shot" "docs/${name#page_gallery-}$1.png"
    done
}

bash scripts/e2e.sh "$ROTAPIX_WIN_BUILD" page_gallery
convert_shots ""

(
    export ROTAPIX_PREFIX_NAME=wineprefix-144dpi
    export ROTAPIX_PREFIX_REG='REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1920x1200"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops\Default]
"EnableShell"=dword:00000001

[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:00000090'
    # shellcheck source=scripts/wine-env.sh
    source scripts/wine-env.sh
    xvfb=""
    display=""
    rotapix_start_x xvfb display Xvfb -screen 0 1920x1200x24
    trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
    DISPLAY="$display" bash scripts/e2e.sh "$ROTAPIX_WIN_BUILD" page_gallery
)
convert_shots "-144"
ls docs
