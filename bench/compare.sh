#!/usr/bin/env bash
# Times other imaging tools on the benchmark's own JPEGs, for comparison with
# rotapix_imaging_bench: ImageMagick, GraphicsMagick and libvips, each limited
# to one thread, with and without their shrink-on-load (DCT scaling) hints.
# Figures are CPU seconds (user + system) of the tool, median of 3 runs, so
# they include each tool's start-up.
#
#   bench/compare.sh [path/to/rotapix_imaging_bench]
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BENCH="${1:-$ROOT/build/bench/rotapix_imaging_bench}"
CONVERT="${CONVERT:-convert}"
MOGRIFY="${MOGRIFY:-mogrify}"

need=()
command -v vipsthumbnail >/dev/null || need+=(libvips-tools)
command -v gm >/dev/null || need+=(graphicsmagick)
command -v "$CONVERT" >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi
export VIPS_CONCURRENCY=1 MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1

DIR="$(mktemp -d)"
trap 'rm -rf "$DIR"' EXIT
echo "== rotapix (--quick) =="
"$BENCH" --quick --save "$DIR"

# CPU seconds of one command, median of three runs.
cpu() {
    local runs=() t
    for _ in 1 2 3; do
        t=$( { TIMEFORMAT='%3U %3S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{print $1 + $2}')
        runs+=("$t")
    done
    printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p
}

row() { awk -v label="$1" -v s="$2" 'BEGIN { printf "  %-58s %8.0f ms\n", label, s * 1000 }'; }

IN="$DIR/landscape.jpg"  # 6000 x 4000, covering 1920 x 1080 means 1920 x 1280
echo
echo "== others: landscape 6000x4000 -> 1920x1280 (Lanczos), decode + resize + write =="
row "ImageMagick convert, full decode, BMP" "$(cpu "$CONVERT" "$IN" -filter Lanczos -resize '1920x1280!' "BMP3:$DIR/o.bmp")"
row "ImageMagick convert, jpeg:size hint, BMP" \
    "$(cpu "$CONVERT" -define jpeg:size=2880x1920 "$IN" -filter Lanczos -resize '1920x1280!' "BMP3:$DIR/o.bmp")"
row "GraphicsMagick convert, full decode, BMP" "$(cpu gm convert "$IN" -filter Lanczos -resize '1920x1280!' "BMP3:$DIR/o.bmp")"
row "GraphicsMagick convert, -size hint, BMP" \
    "$(cpu gm convert -size 2880x1920 "$IN" -filter Lanczos -resize '1920x1280!' "BMP3:$DIR/o.bmp")"
row "vips resize (lanczos3), full decode, raw .v" "$(cpu vips resize "$IN" "$DIR/o.v" 0.32)"
row "vipsthumbnail (shrink-on-load), raw .v" "$(cpu vipsthumbnail "$IN" -s '1920x1280!' -o "$DIR/o.v")"

echo
echo "== others: 200 thumbnails fitting 150 x 150 (the bench's thumbnail JPEGs, repeated) =="
mkdir -p "$DIR/many" "$DIR/out"
i=0
while [ $i -lt 200 ]; do
    for f in "$DIR"/thumb*.jpg; do
        [ $i -lt 200 ] && ln -s "$f" "$DIR/many/$i.jpg"
        i=$((i + 1))
    done
done
per_second() { awk -v label="$1" -v s="$2" 'BEGIN { printf "  %-58s %8.1f thumbnails/s\n", label, 200 / s }'; }
per_second "vipsthumbnail -s 150x150 (one process)" "$(cpu vipsthumbnail -s 150x150 -o "$DIR/out/%s.jpg" "$DIR"/many/*.jpg)"
per_second "gm mogrify -size 300x300 -resize 150x150 (one process)" \
    "$(cpu gm mogrify -output-directory "$DIR/out" -size 300x300 -resize 150x150 "$DIR"/many/*.jpg)"
per_second "ImageMagick mogrify jpeg:size hint (one process)" \
    "$(cpu "$MOGRIFY" -path "$DIR/out" -define jpeg:size=300x300 -thumbnail 150x150 "$DIR"/many/*.jpg)"
