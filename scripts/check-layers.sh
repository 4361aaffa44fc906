#!/usr/bin/env bash
# Fails when an include in src/ points up the layer order: each folder may
# include itself and the folders listed for it, nothing else. Also keeps
# <windows.h> out of everything but the Win32 folders and the entry, and
# each file's first namespace that of its folder (core/net: rotapix::core::net).
#   scripts/check-layers.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT/src"

# folder: what it may include besides itself (lowest layer first)
declare -A MAY=(
    [core]=""
    [win32]="core"
    [ui]="core"
    [platform]="core"
    [platform/fake]="core platform"
    [platform/win32]="core platform win32"
    [ui/win32]="core ui win32"
    [base]="core ui platform"
    [library]="core ui platform base"
    [wallpaper]="core ui platform base library"
    [companion]="core ui platform base library wallpaper"
    [net]="core ui platform base"
    [sysmon]="core ui platform base companion"
    [shell]="core ui platform base library wallpaper companion net sysmon"
    [app]="core ui platform platform/win32 ui/win32 win32 base library wallpaper companion net sysmon shell"
)
NATIVE=" win32 platform/win32 ui/win32 app "

# The folder of the table a path belongs to: the longest one that holds it.
folder_of() {
    local path="$1" best=""
    for key in "${!MAY[@]}"; do
        case "$path/" in "$key"/*) [ ${#key} -gt ${#best} ] && best="$key" ;; esac
    done
    echo "$best"
}

failed=0
while IFS= read -r file; do
    from="$(folder_of "$(dirname "$file")")"
    if [ -z "$from" ]; then
        echo "$file: its folder has no place in the layer table"
        failed=1
        continue
    fi
    folder="$(dirname "$file")"
    namespace="$(grep -m1 -o -E '^namespace [A-Za-z0-9_:]+' "$file" | cut -d' ' -f2 || true)"
    case "$namespace" in
        "" | "rotapix::${folder//\//::}" | "rotapix::${folder//\//::}::"*) ;;
        *) echo "$file: namespace $namespace outside its folder's rotapix::${folder//\//::}"; failed=1 ;;
    esac
    while IFS=: read -r line include; do
        if [ "$include" = "<windows.h>" ]; then
            case "$NATIVE" in *" $from "*) ;; *) echo "$file:$line: <windows.h> outside the Win32 folders"; failed=1 ;; esac
            continue
        fi
        target="$(folder_of "$(dirname "$include")")"
        [ "$target" = "$from" ] && continue
        case " ${MAY[$from]} " in
            *" $target "*) ;;
            *) echo "$file:$line: $from may not include $include"; failed=1 ;;
        esac
    done < <(grep -n -o -E '^#include ("[^"]+/[^"]+"|<windows\.h>)' "$file" | sed -E 's/#include "?//; s/"$//')
done < <(git ls-files '*.h' '*.cpp' '*.c' 2>/dev/null || find . -name '*.[ch]' -o -name '*.cpp')

[ "$failed" = 0 ] && echo "layers: every include points down"
exit "$failed"
