#!/usr/bin/env bash
# Installs everything Rotapix needs to build and test on a Debian bookworm
# machine, and builds libjpeg-turbo into .cache/: for i686 mingw always (the
# program we ship), for x86-64 mingw too where this machine cannot run
# 32-bit code, whose Wine is then the 64-bit one, and for i386 Linux, where
# the unit tests run a second time (under qemu-i386-static where this
# machine cannot run 32-bit code). Idempotent: a second run only checks and
# returns.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="$ROOT/.cache"
# shellcheck source=scripts/machine.sh
source "$ROOT/scripts/machine.sh"
rotapix_pick_windows_build

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

NATIVE_PKGS=(cmake g++ make pkg-config googletest libgtest-dev zlib1g-dev libjpeg62-turbo-dev ninja-build clang libclang-rt-14-dev
             g++-multilib lib32z1-dev)
CROSS_PKGS=(g++-mingw-w64-i686-posix mingw-w64-i686-dev libz-mingw-w64-dev nasm)
RUN_PKGS=(fonts-wine xvfb xserver-xephyr xdotool x11-utils imagemagick dpkg-dev openssl)
if [ "$ROTAPIX_WINE_BITS" = 32 ]; then
    RUN_PKGS+=(wine wine32:i386 libxinerama1:i386 libxrandr2:i386)
else
    CROSS_PKGS+=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev)
    NATIVE_PKGS+=(qemu-user-static)
    RUN_PKGS+=(wine wine64 libwine libxinerama1 libxrandr2)
fi

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

ensure_packages() {
    local missing
    missing="$(missing_packages "${NATIVE_PKGS[@]}" "${CROSS_PKGS[@]}" "${RUN_PKGS[@]}")"
    [ -z "$missing" ] && return 0
    echo "setup: installing $(echo $missing | tr '\n' ' ')"
    if [ "$ROTAPIX_WINE_BITS" = 32 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386
    fi
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
}

# apt-get source needs a deb-src entry. It is made from the apt sources this
# machine already has: each entry that serves libjpeg62-turbo-dev is copied
# with its type changed to deb-src, so no archive address is ours to choose.
ensure_deb_src() {
    apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Package:' && return 0
    local uris
    uris="$(apt-cache policy libjpeg62-turbo-dev | awk '$1 ~ /^[0-9]+$/ && $2 ~ /:\/\// { print $2 }' | sort -u)"
    if [ -z "$uris" ]; then
        echo "setup: no apt source serves libjpeg62-turbo-dev" >&2
        return 1
    fi
    local derived
    derived="$(derive_deb_src "$uris")"
    if [ -z "$derived" ]; then
        echo "setup: cannot derive a deb-src entry from the apt sources" >&2
        return 1
    fi
    echo "$derived" | $SUDO tee /etc/apt/sources.list.d/rotapix-src.sources >/dev/null
    $SUDO apt-get update -q
}

# Prints deb822 stanzas with Types: deb-src for the entries of the configured
# sources (both formats) whose address is one of $1 (one per line).
derive_deb_src() {
    local uris="$1" f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        [ "$f" = /etc/apt/sources.list.d/rotapix-src.sources ] && continue
        awk -v uris="$uris" '
            BEGIN { RS = ""; n = split(uris, list, "\n"); for (i = 1; i <= n; i++) want[list[i]] = 1 }
            {
                types = ""; hit = 0; enabled = 1
                m = split($0, lines, "\n")
                for (i = 1; i <= m; i++) {
                    if (lines[i] ~ /^Types:/) types = lines[i]
                    if (lines[i] ~ /^Enabled:[ \t]*no/) enabled = 0
                    if (lines[i] ~ /^URIs:/) {
                        k = split(lines[i], u, /[ \t]+/)
                        for (j = 2; j <= k; j++) if (u[j] in want) hit = 1
                    }
                }
                if (!hit || !enabled || types !~ /[ \t]deb([ \t]|$)/) next
                for (i = 1; i <= m; i++) {
                    if (lines[i] ~ /^Types:/) print "Types: deb-src"
                    else if (lines[i] !~ /^#/) print lines[i]
                }
                print ""
            }' "$f"
    done
    local lists=()
    [ -f /etc/apt/sources.list ] && lists+=(/etc/apt/sources.list)
    for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && lists+=("$f"); done
    [ ${#lists[@]} -eq 0 ] && return 0
    # One-line entries: "deb [options] URI suite component...".
    awk -v uris="$uris" '
        BEGIN { n = split(uris, list, "\n"); for (i = 1; i <= n; i++) want[list[i]] = 1 }
        $1 == "deb" {
            i = 2; key = ""
            if ($2 ~ /^\[/) {
                for (; i <= NF; i++) {
                    opt = $i; gsub(/[\[\]]/, "", opt)
                    if (opt ~ /^signed-by=/) key = substr(opt, 11)
                    if ($i ~ /\]$/) break
                }
                i++
            }
            if (!($i in want)) next
            printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
            for (j = i + 2; j <= NF; j++) printf " %s", $j
            if (key != "") printf "\nSigned-By: %s", key
            printf "\n\n"
        }' "${lists[@]}"
}

# $1: the target's name in .cache/ (an arch, "i686" or "x86_64", for mingw),
# $2: its toolchain file in cmake/.
build_libjpeg() {
    local target="$1"
    local prefix="$CACHE/libjpeg-turbo-$target"
    [ -f "$prefix/lib/libjpeg.a" ] && return 0
    echo "setup: building libjpeg-turbo for $target"
    ensure_deb_src
    local src="$CACHE/src-$target"
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -q --download-only libjpeg-turbo >/dev/null)
    (cd "$src" && dpkg-source -x --skip-patches ./*.dsc jpeg >/dev/null)
    cmake -S "$src/jpeg" -B "$src/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$2.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF >/dev/null
    cmake --build "$src/build" --target install >/dev/null
    rm -rf "$src"
}

ensure_packages
mkdir -p "$CACHE"
build_libjpeg i686 mingw-i686
[ "$ROTAPIX_WIN_ARCH" = i686 ] || build_libjpeg "$ROTAPIX_WIN_ARCH" "mingw-$ROTAPIX_WIN_ARCH"
build_libjpeg linux-i386 linux-i386
echo "setup: ready (Windows programs run on the $ROTAPIX_WIN_ARCH build under ${ROTAPIX_WINE_BITS}-bit Wine)"
