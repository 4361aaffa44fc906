# shellcheck shell=bash
# Wine environment for running Rotapix and its tests. Source it.
#
# One prefix under .cache/, made on first use (about 10 s) and reused
# afterwards, in which every program runs inside one virtual desktop with a
# taskbar and tray, so that tests see the same screen on every machine. The
# prefix and the Wine loader follow the machine: 32-bit Wine and the i686
# build where 32-bit code runs, 64-bit Wine and the x86-64 build where it
# does not (scripts/machine.sh). The loader is always named: /usr/bin/wine
# would pick the 32-bit one whenever its file is there.
# Functions: rotapix_wine, rotapix_winepath, rotapix_start_display,
# rotapix_start_wineserver, rotapix_stop_wine.

ROTAPIX_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/machine.sh
source "$ROTAPIX_ROOT/scripts/machine.sh"
rotapix_pick_windows_build
# A caller may name a prefix of its own (ROTAPIX_PREFIX_NAME) with its own
# registry settings (ROTAPIX_PREFIX_REG, a REGEDIT4 text) before sourcing.
ROTAPIX_PREFIX_NAME="${ROTAPIX_PREFIX_NAME:-wineprefix}"
if [ "$ROTAPIX_WINE_BITS" = 32 ]; then
    export WINEPREFIX="$ROTAPIX_ROOT/.cache/$ROTAPIX_PREFIX_NAME"
    export WINEARCH=win32
    export WINELOADER=/usr/lib/wine/wine
    export WINESERVER=/usr/lib/wine/wineserver32
else
    export WINEPREFIX="$ROTAPIX_ROOT/.cache/$ROTAPIX_PREFIX_NAME-64"
    export WINEARCH=win64
    export WINELOADER=/usr/lib/wine/wine64
    export WINESERVER=/usr/lib/wine/wineserver64
fi
export WINEDEBUG=-all
# Empty overrides keep wineboot from offering to install Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="

rotapix_wine() { "$WINELOADER" "$@"; }
rotapix_wineserver() { "$WINESERVER" "$@"; }
# Prints the Windows form of a Unix path.
rotapix_winepath() { "$WINELOADER" winepath.exe -w "$1" 2>/dev/null | tr -d '\r'; }

# One virtual desktop named Default for every program; its shell (taskbar
# with tray) is on only by request for any name but "shell".
ROTAPIX_PREFIX_REG="${ROTAPIX_PREFIX_REG:-REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
\"Desktop\"=\"Default\"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
\"Default\"=\"1280x800\"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops\Default]
\"EnableShell\"=dword:00000001}"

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
            env -u DISPLAY "$WINELOADER" wineboot.exe -i </dev/null >/dev/null 2>&1 || exit 1
        fi
        printf '%s\n' "$ROTAPIX_PREFIX_REG" >"$WINEPREFIX/drive_c/rotapix-prefix.reg"
        env -u DISPLAY "$WINELOADER" reg.exe import 'C:\rotapix-prefix.reg' </dev/null >/dev/null 2>&1 || exit 1
        rm -f "$WINEPREFIX/drive_c/rotapix-prefix.reg"
        # The registry reaches the disk when the server ends.
        "$WINESERVER" -w
        echo "$setup" >"$stamp"
    ) 9>"$WINEPREFIX.lock" || { echo "wine-env: cannot set up the Wine prefix" >&2; return 1; }
}

# Starts an X server (command and arguments after the first two) on a free
# display that it picks itself (-displayfd) and waits until it accepts
# clients. Sets the variables named by $1 and $2 to its process id and its
# display (":N").
rotapix_start_x() {
    local -n pid_var="$1" display_var="$2"
    shift 2
    local numfile n="" i pid
    numfile="$(mktemp)"
    "$@" -displayfd 3 -nolisten tcp 3>"$numfile" </dev/null >/dev/null 2>&1 &
    pid=$!
    for ((i = 0; i < 200; i++)); do
        # A complete line means the server is ready.
        read -r n <"$numfile" && break
        n=""
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$numfile"
    if [ -z "$n" ] || ! DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        echo "wine-env: $1 did not start" >&2
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return 1
    fi
    pid_var=$pid
    display_var=":$n"
}

# Uses $DISPLAY if an X server answers there; otherwise starts Xvfb.
rotapix_start_display() {
    if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
    local display
    rotapix_start_x ROTAPIX_XVFB_PID display Xvfb -screen 0 1280x800x24 || return 1
    ROTAPIX_OLD_DISPLAY="${DISPLAY-}"
    export DISPLAY="$display"
}

# A persistent server keeps the prefix loaded between the programs of a run.
rotapix_start_wineserver() {
    local rc=0
    "$WINESERVER" -p </dev/null >/dev/null 2>&1 || rc=$?
    # 2: a server of this prefix is running already.
    [ "$rc" -eq 0 ] || [ "$rc" -eq 2 ]
}

# Ends every Wine process of the prefix and the Xvfb we started, if any.
# Never fails, so that it suits an EXIT trap of a script under set -e.
rotapix_stop_wine() {
    "$WINESERVER" -k </dev/null >/dev/null 2>&1 || true
    "$WINESERVER" -w </dev/null >/dev/null 2>&1 || true
    if [ -n "$ROTAPIX_XVFB_PID" ]; then
        kill "$ROTAPIX_XVFB_PID" 2>/dev/null || true
        wait "$ROTAPIX_XVFB_PID" 2>/dev/null || true
        ROTAPIX_XVFB_PID=""
        if [ -n "$ROTAPIX_OLD_DISPLAY" ]; then export DISPLAY="$ROTAPIX_OLD_DISPLAY"; else unset DISPLAY; fi
    fi
    return 0
}

rotapix_prepare_prefix || return 1
