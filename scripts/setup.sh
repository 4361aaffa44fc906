#!/usr/bin/env bash
# Installs everything Rotapix needs to build and test on a Debian bookworm
# machine, and builds libjpeg-turbo for i686 mingw into .cache/. Idempotent:
# a second run only checks and returns.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CACHE="$ROOT/.cache"
JPEG_PREFIX="$CACHE/libjpeg-turbo-i686"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

NATIVE_PKGS=(cmake g++ make pkg-config googletest libgtest-dev zlib1g-dev libjpeg62-turbo-dev ninja-build clang libclang-rt-14-dev)
CROSS_PKGS=(g++-mingw-w64-i686 mingw-w64-i686-dev libz-mingw-w64-dev nasm)
RUN_PKGS=(wine wine32:i386 fonts-wine libxinerama1:i386 libxrandr2:i386 xvfb xserver-xephyr xdotool x11-utils imagemagick dpkg-dev)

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
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386
    fi
    ensure_deb_src
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
}

# apt-get source needs a deb-src entry for bookworm main.
ensure_deb_src() {
    local list=/etc/apt/sources.list.d/rotapix-src.sources
    if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
        $SUDO tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    fi
}

build_libjpeg() {
    [ -f "$JPEG_PREFIX/lib/libjpeg.a" ] && return 0
    echo "setup: building libjpeg-turbo for i686 mingw"
    local src="$CACHE/src"
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source -q --download-only libjpeg-turbo >/dev/null 2>&1 || {
        ensure_deb_src; $SUDO apt-get update -q; apt-get source -q --download-only libjpeg-turbo; })
    (cd "$src" && dpkg-source -x --skip-patches ./*.dsc jpeg >/dev/null)
    cmake -S "$src/jpeg" -B "$src/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$JPEG_PREFIX" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
        -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF >/dev/null
    cmake --build "$src/build" --target install >/dev/null
    rm -rf "$src"
}

ensure_packages
mkdir -p "$CACHE"
build_libjpeg
echo "setup: ready"
