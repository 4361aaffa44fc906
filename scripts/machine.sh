# shellcheck shell=bash
# What this machine can run, for the setup, build, run and test scripts.
# Source it.
#
# Some machines of our kind refuse every 32-bit Linux program (execve answers
# "Exec format error"), and 32-bit Wine cannot start there. The program we
# ship is 32-bit; on such a machine its x86-64 build stands in for it under
# 64-bit Wine.

# True when this machine executes i386 Linux programs: runs a 93-byte static
# i386 ELF that only exits with status 42 through int 0x80.
rotapix_runs_32bit() {
    local probe status=0
    probe="$(mktemp "${TMPDIR:-/tmp}/rotapix-i386.XXXXXX")"
    printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\135\000\000\000\135\000\000\000\005\000\000\000\000\020\000\000\061\300\100\061\333\263\052\315\200' >"$probe"
    chmod +x "$probe"
    "$probe" 2>/dev/null || status=$?
    rm -f "$probe"
    [ "$status" -eq 42 ]
}

# The Windows build the program and its end-to-end tests run from here:
# sets ROTAPIX_WIN_ARCH (i686 or x86_64), ROTAPIX_WIN_BUILD (its build
# folder) and ROTAPIX_WINE_BITS (32 or 64).
rotapix_pick_windows_build() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    if rotapix_runs_32bit; then
        ROTAPIX_WIN_ARCH=i686
        ROTAPIX_WIN_BUILD="$root/build-win"
        ROTAPIX_WINE_BITS=32
    else
        ROTAPIX_WIN_ARCH=x86_64
        ROTAPIX_WIN_BUILD="$root/build-win64"
        ROTAPIX_WINE_BITS=64
    fi
    export ROTAPIX_WIN_ARCH ROTAPIX_WIN_BUILD ROTAPIX_WINE_BITS
}
