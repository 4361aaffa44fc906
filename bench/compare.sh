#!/usr/bin/env bash
# Times a wallpaper change of ours against vipsthumbnail and GraphicsMagick
# (with its size hint, so it decodes with DCT scaling as we do) on the
# benchmark's own JPEGs: landscape 6000x4000, portrait 4000x6000 and panorama
# 12000x3000, each scaled to cover 1920x1080 and 3840x2160 with Lanczos 3.
# Every tool runs as a process of its own from reading the file to writing
# the result, and may use every core. Figures are milliseconds, the median of
# three runs by wall time: wall, and CPU (user + system); "x" is their time
# over ours, so above 1 means we are faster. Then thumbnail throughput.
#
#   bench/compare.sh [path/to/rotapix_imaging_bench]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BENCH="${1:-$ROOT/build/bench/rotapix_imaging_bench}"

need=()
command -v vipsthumbnail >/dev/null || need+=(libvips-tools)
command -v gm >/dev/null || need+=(graphicsmagick)
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi
unset VIPS_CONCURRENCY MAGICK_THREAD_LIMIT OMP_NUM_THREADS

DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
echo "Making the test JPEGs..."
"$BENCH" --make "$DIR"

# "wall cpu" in ms of one command, the median of three runs by wall time.
timed() {
    local runs=() t
    for _ in 1 2 3; do
        t=$( { TIMEFORMAT='%3R %3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{printf "%.0f %.0f", $1 * 1000, ($2 + $3) * 1000}')
        runs+=("$t")
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p
}

# The size that covers the monitor, as the automatic placement computes it.
cover() {
    awk -v w="$1" -v h="$2" -v mw="$3" -v mh="$4" 'function even(x,  r) { r = int(x + 0.5); if (r - x == 0.5 && r % 2) r--; return r }
        BEGIN { a = even(mh * w / h); if (mw > a) printf "%dx%d", mw, even(h * mw / w); else printf "%dx%d", a, mh }'
}

echo
printf '%-10s %-10s %-11s | %13s | %13s %6s | %13s %6s\n' "" "" "" "rotapix" "vipsthumbnail" "" "gm -size" ""
printf '%-10s %-10s %-11s | %6s %6s | %6s %6s %6s | %6s %6s %6s\n' image monitor target wall cpu wall cpu x wall cpu x
for image in landscape:6000:4000 portrait:4000:6000 panorama:12000:3000; do
    IFS=: read -r name width height <<<"$image"
    IN="$DIR/$name.jpg"
    for monitor in 1920x1080 3840x2160; do
        target=$(cover "$width" "$height" "${monitor%x*}" "${monitor#*x}")
        read -r ours_wall ours_cpu <<<"$(timed "$BENCH" --change "$IN" "$monitor" "$DIR/ours.bmp")"
        read -r vips_wall vips_cpu <<<"$(timed vipsthumbnail "$IN" -s "$target!" -o "$DIR/vips.v")"
        read -r gm_wall gm_cpu <<<"$(timed gm convert -size "$target" "$IN" -filter Lanczos -resize "$target!" "BMP3:$DIR/gm.bmp")"
        awk -v n="$name" -v m="$monitor" -v t="$target" -v ow="$ours_wall" -v oc="$ours_cpu" -v vw="$vips_wall" \
            -v vc="$vips_cpu" -v gw="$gm_wall" -v gc="$gm_cpu" 'BEGIN {
            printf "%-10s %-10s %-11s | %6d %6d | %6d %6d %6.2f | %6d %6d %6.2f\n", n, m, t, ow, oc, vw, vc, vw / ow, gw, gc, gw / ow }'
    done
done

echo
echo "== others: 200 thumbnails fitting 150 x 150 (the bench's thumbnail JPEGs, repeated), one process each =="
mkdir -p "$DIR/many" "$DIR/out"
i=0
while [ $i -lt 200 ]; do
    for f in "$DIR"/thumb*.jpg; do
        [ $i -lt 200 ] && ln -s "$f" "$DIR/many/$i.jpg"
        i=$((i + 1))
    done
done
per_second() {
    read -r wall cpu <<<"$2"
    awk -v label="$1" -v w="$wall" 'BEGIN { printf "  %-58s %8.1f thumbnails/s\n", label, 200000 / w }'
}
per_second "vipsthumbnail -s 150x150" "$(timed vipsthumbnail -s 150x150 -o "$DIR/out/%s.jpg" "$DIR"/many/*.jpg)"
per_second "gm mogrify -size 300x300 -resize 150x150" \
    "$(timed gm mogrify -output-directory "$DIR/out" -size 300x300 -resize 150x150 "$DIR"/many/*.jpg)"
echo "  (ours: the last lines of rotapix_imaging_bench, with one and with two threads)"
