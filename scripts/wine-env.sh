# shellcheck shell=bash
# Wine environment for running Rotapix and its tests. Source it.
#
# One 32-bit prefix under .cache/, made on first use (about 10 s) and reused
# afterwards, in which every program runs inside one virtual desktop with a
# taskbar and tray, so that tests see the same screen on every machine.
# Functions: rotapix_start_display, rotapix_start_wineserver, rotapix_stop_wine.

ROTAPIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="$ROTAPIX_ROOT/.cache/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
# Empty overrides keep wineboot from offering to install Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

ROTAPIX_XVFB_PID="${ROTAPIX_XVFB_PID-}"
ROTAPIX_OLD_DISPLAY="${ROTAPIX_OLD_DISPLAY-}"

# Makes the prefix unless a finished one is there. A lock lets parallel
# scripts wait for one maker. The stamp is written last, so an interrupted
# run is redone from scratch; a stamp of an older setup only re-applies the
# settings (raise setup when they change).
rotapix_prepare_prefix() {
    local stamp="$WINEPREFIX/.rotapix-setup" setup=1
    [ "$(cat "$stamp" 2>/dev/null)" = "$setup" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        [ "$(cat "$stamp" 2>/dev/null)" = "$setup" ] && exit 0
        # Every stream redirected: wineboot's helpers inherit them, and a
        # caller that reads our output through a pipe would wait forever.
        # No display: nothing needs one here and no window may appear.
        if [ ! -f "$stamp" ]; then
            echo "wine-env: creating Wine prefix $WINEPREFIX" >&2
            rm -rf "$WINEPREFIX"
            env -u DISPLAY wineboot -i </dev/null >/dev/null 2>&1 || exit 1
        fi
        # One virtual desktop named Default for every program; its shell
        # (taskbar with tray) is on only by request for any name but "shell".
        cat >"$WINEPREFIX/drive_c/rotapix-prefix.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x800"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops\Default]
"EnableShell"=dword:00000001
REG
        env -u DISPLAY wine reg import 'C:\rotapix-prefix.reg' </dev/null >/dev/null 2>&1 || exit 1
        rm -f "$WINEPREFIX/drive_c/rotapix-prefix.reg"
        # The registry reaches the disk when the server ends.
        wineserver -w
        echo "$setup" >"$stamp"
    ) 9>"$WINEPREFIX.lock" || { echo "wine-env: cannot set up the Wine prefix" >&2; return 1; }
}

# Uses $DISPLAY if an X server answers there; otherwise starts Xvfb on a free
# display number (Xvfb picks it and reports it once it accepts clients).
rotapix_start_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
    local numfile n="" i
    numfile="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
        3>"$numfile" </dev/null >/dev/null 2>&1 &
    ROTAPIX_XVFB_PID=$!
    for ((i = 0; i < 200; i++)); do
        # A complete line means Xvfb is ready.
        read -r n <"$numfile" && break
        n=""
        kill -0 "$ROTAPIX_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$numfile"
    if [ -z "$n" ]; then
        echo "wine-env: Xvfb did not start" >&2
        kill "$ROTAPIX_XVFB_PID" 2>/dev/null
        ROTAPIX_XVFB_PID=""
        return 1
    fi
    ROTAPIX_OLD_DISPLAY="${DISPLAY-}"
    export DISPLAY=":$n"
}

# A persistent server keeps the prefix loaded between the programs of a run.
rotapix_start_wineserver() {
    local rc=0
    wineserver -p </dev/null >/dev/null 2>&1 || rc=$?
    # 2: a server of this prefix is running already.
    [ "$rc" -eq 0 ] || [ "$rc" -eq 2 ]
}

# Ends every Wine process of the prefix and the Xvfb we started, if any.
# Never fails, so that it suits an EXIT trap of a script under set -e.
rotapix_stop_wine() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    if [ -n "$ROTAPIX_XVFB_PID" ]; then
        kill "$ROTAPIX_XVFB_PID" 2>/dev/null || true
        wait "$ROTAPIX_XVFB_PID" 2>/dev/null || true
        ROTAPIX_XVFB_PID=""
        if [ -n "$ROTAPIX_OLD_DISPLAY" ]; then export DISPLAY="$ROTAPIX_OLD_DISPLAY"; else unset DISPLAY; fi
    fi
    return 0
}

rotapix_prepare_prefix || return 1
