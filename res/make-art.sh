#!/bin/sh
# Regenerates the pictures that rotapix.rc compiles into the executable.
# The outputs are committed, so a normal build never runs this; rerun it only
# after changing a design here.
#
# Needs ImageMagick 6 (`convert`), awk and the DejaVu fonts
# (Debian: apt-get install imagemagick fonts-dejavu-core).
#   CONVERT=/path/to/convert  FONT=/path/to/bold.ttf  res/make-art.sh
#
# Outputs (next to this script):
#   logo1.jpg .. logo4.jpg  880x640 start-up logos        (RCDATA LOGO_1..LOGO_4)
#   rotapix.ico             app icon, 48/32/16 px, 32-bit  (ICON MAINICON)
#   tray-idle.ico           16 px tray icon                (ICON TRAY_IDLE)
#   tray-busy.ico           16 px tray icon, orange dot    (ICON TRAY_BUSY)
#   hotk1.png, hotk2.png    24 px hotkey button, released / registered (PNG)
set -eu

IM=${CONVERT:-convert}
FONT=${FONT:-/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf}
W=880
H=640

cd "$(dirname "$0")"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Saves the logo drawn into $TMP/logo.miff as $1: a baseline (non-progressive)
# 4:2:0 JPEG without metadata, which every JPEG decoder reads and which keeps
# smooth art well under 60 KB.
save_jpeg() {
    "$IM" "$TMP/logo.miff" -strip -interlace none -sampling-factor 2x2 -quality 88 "$1"
}

# Title layer: "Rotapix" with a soft drop shadow, centred at offset $2 (+x+y),
# in colour $1, point size $3.
title() {
    "$IM" -size ${W}x${H} xc:none -font "$FONT" -pointsize "$3" -gravity center \
        -fill 'rgba(0,0,0,0.45)' -annotate "$2" Rotapix -blur 0x7 -roll +5+8 \
        -fill "$1" -annotate "$2" Rotapix \
        "$TMP/title.png"
}

# Points "x,y x,y ..." of a sine band: baseline $1, amplitude $2, wavelength $3,
# phase $4; closed along the bottom edge so it can be filled as a polygon.
wave() {
    awk -v w=$W -v h=$H -v b="$1" -v a="$2" -v l="$3" -v p="$4" 'BEGIN {
        for (x = 0; x <= w; x += 8)
            printf "%d,%.1f ", x, b + a * sin(6.2832 * x / l + p)
        printf "%d,%d 0,%d", w, h, h
    }'
}

# Star field: $1 small dots with a fixed seed so reruns match.
stars() {
    awk -v w=$W -v h=$H -v n="$1" 'BEGIN {
        srand(7)
        for (i = 0; i < n; i++) {
            x = int(rand() * w); y = int(rand() * h * 0.8); r = (rand() < 0.15) ? 2 : 1
            printf "circle %d,%d %d,%d ", x, y, x + r, y
        }
    }'
}

# LOGO_1: morning sky, blue to turquoise, with soft light bubbles.
title white +0-20 150
"$IM" -size ${W}x${H} -define gradient:direction=SouthEast gradient:'#173f8a'-'#5fd0d8' \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.16)' \
        -draw 'circle 120,110 120,20' -draw 'circle 760,520 760,360' \
        -draw 'circle 700,90 700,40' -draw 'circle 250,560 250,490' \
        -fill 'rgba(255,255,255,0.10)' \
        -draw 'circle 480,330 480,60' -draw 'circle 60,420 60,380' -draw 'circle 830,260 830,235' \
        -blur 0x10 \) -composite \
    \( -size ${W}x${H} xc:none -fill none -stroke 'rgba(255,255,255,0.55)' -strokewidth 4 \
        -draw 'line 290,430 590,430' \) -composite \
    "$TMP/title.png" -composite \
    "$TMP/logo.miff"
save_jpeg logo1.jpg

# LOGO_2: sunset over layered hills.
title '#fff6e0' +0-130 140
"$IM" \( -size ${W}x320 gradient:'#2b1a5c'-'#e0664a' \) \
      \( -size ${W}x320 gradient:'#e0664a'-'#ffd27a' \) -append \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,230,150,0.9)' -draw 'circle 440,430 440,350' \
        -blur 0x4 \) -composite \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,210,120,0.35)' -draw 'circle 440,430 440,280' \
        -blur 0x30 \) -composite \
    \( -size ${W}x${H} xc:none -fill '#8a3a5e' -draw "polygon $(wave 470 28 620 0.8)" \) -composite \
    \( -size ${W}x${H} xc:none -fill '#5c2450' -draw "polygon $(wave 530 22 480 2.6)" \) -composite \
    \( -size ${W}x${H} xc:none -fill '#341440' -draw "polygon $(wave 585 16 360 4.1)" \) -composite \
    "$TMP/title.png" -composite \
    "$TMP/logo.miff"
save_jpeg logo2.jpg

# LOGO_3: spring meadow, green waves rolling under a pale sky.
title '#1d4d2b' +0-120 150
"$IM" -size ${W}x${H} gradient:'#e9f7ff'-'#b8e6c4' \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.7)' \
        -draw 'ellipse 170,90 90,26 0,360' -draw 'ellipse 250,105 70,20 0,360' \
        -draw 'ellipse 690,70 80,22 0,360' -blur 0x6 \) -composite \
    \( -size ${W}x${H} xc:none -fill '#9fd77a' -draw "polygon $(wave 380 30 700 0.3)" \) -composite \
    \( -size ${W}x${H} xc:none -fill '#6dbf5b' -draw "polygon $(wave 450 26 540 2.0)" \) -composite \
    \( -size ${W}x${H} xc:none -fill '#3f9a4a' -draw "polygon $(wave 525 22 420 3.7)" \) -composite \
    \( -size ${W}x${H} xc:none -fill '#2a7440' -draw "polygon $(wave 590 14 300 5.0)" \) -composite \
    "$TMP/title.png" -composite \
    "$TMP/logo.miff"
save_jpeg logo3.jpg

# LOGO_4: night sky with stars and a crescent moon.
title white +0+60 150
"$IM" -size ${W}x${H} radial-gradient:'#3a2c7a'-'#0b1030' \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,255,255,0.85)' -draw "$(stars 140)" \) -composite \
    \( -size ${W}x${H} xc:none -fill 'rgba(255,240,190,0.35)' -draw 'circle 690,150 690,60' \
        -blur 0x22 \) -composite \
    \( -size ${W}x${H} xc:none -fill '#fff0c0' -draw 'circle 690,150 690,90' \
       \( -size ${W}x${H} xc:none -fill black -draw 'circle 718,132 718,80' \) \
       -compose DstOut -composite -compose Over -blur 0x0.6 \) -composite \
    \( -size ${W}x${H} xc:none -fill none -stroke 'rgba(170,180,255,0.45)' -strokewidth 3 \
        -draw 'line 280,520 600,520' \) -composite \
    "$TMP/title.png" -composite \
    "$TMP/logo.miff"
save_jpeg logo4.jpg

# Icons: 32-bit images with alpha. ImageMagick's ICO writer stores sizes below
# 256 px as BMP entries, which XP can read (it cannot read PNG entries).

# The app icon: a landscape photo card over a tilted orange card - a picture
# that is about to be replaced.
"$IM" -size 256x256 xc:none -fill '#f08a24' -stroke '#9c4c0c' -strokewidth 6 \
    -draw 'roundrectangle 58,26 222,180 20,20' -distort SRT '140,103 1 12' \
    "$TMP/back.png"
"$IM" -size 206x170 gradient:'#2f7ddb'-'#9fe0f5' \
    -fill '#ffd84a' -draw 'circle 146,50 146,26' \
    -fill '#4fae4a' -draw "path 'M 0,124 C 50,84 94,90 136,118 C 166,102 188,98 206,104 L 206,170 L 0,170 Z'" \
    -fill '#2f8a3c' -draw "path 'M 0,148 C 62,118 126,124 206,144 L 206,170 L 0,170 Z'" \
    \( -size 206x170 xc:black -fill white -draw 'roundrectangle 0,0 205,169 20,20' \) \
    -alpha off -compose CopyOpacity -composite -compose Over \
    -fill none -stroke white -strokewidth 10 -draw 'roundrectangle 7,7 198,162 14,14' \
    -stroke 'rgba(0,0,0,0.45)' -strokewidth 3 -draw 'roundrectangle 1,1 204,168 20,20' \
    "$TMP/front.png"
# 48 and 32 px are reductions of the 256 px master.
"$IM" "$TMP/back.png" "$TMP/front.png" -geometry +19+67 -composite "$TMP/main.png"
for s in 48 32; do
    "$IM" "$TMP/main.png" -filter Lanczos -resize ${s}x${s} -unsharp 0x0.6 PNG32:"$TMP/main-$s.png"
done
# At 16 px the same design is redrawn pixel by pixel; a reduction is mush.
"$IM" -size 16x16 xc:none +antialias \
    -fill '#f08a24' -stroke '#9c4c0c' -draw 'polygon 5,1 15,2 14,11 4,10' -stroke none \
    \( -size 11x9 gradient:'#2f7ddb'-'#9fe0f5' \
       -fill '#ffd84a' -draw 'rectangle 7,1 8,2' \
       -fill '#3f9a4a' -draw 'polygon 0,6 3,4 6,6 10,4 10,8 0,8' \
       -fill '#2a7440' -draw 'line 0,8 10,8' \
    \) -geometry +1+4 -composite \
    -fill none -stroke white -draw 'rectangle 1,5 11,13' \
    -stroke '#3a4a5a' -draw 'rectangle 0,4 12,14' \
    PNG32:"$TMP/main-16.png"
"$IM" "$TMP/main-48.png" "$TMP/main-32.png" "$TMP/main-16.png" rotapix.ico

# Tray icons, drawn straight at 16 px (a reduction of the app icon is mush in
# the notification area): a white-framed landscape; busy adds an orange dot.
tray_card() {
    "$IM" -size 16x16 xc:none \
        \( -size 14x12 gradient:'#2f7ddb'-'#9fe0f5' \
           -fill '#ffd84a' -draw 'point 10,3' -draw 'point 9,3' -draw 'point 10,2' -draw 'point 10,4' -draw 'point 11,3' \
           -fill '#3f9a4a' -draw 'polygon 0,8 4,6 8,8 13,6 13,11 0,11' \
           -fill '#2a7440' -draw 'polygon 0,10 6,9 13,10 13,11 0,11' \
        \) -geometry +1+2 -composite \
        -fill none -stroke white -strokewidth 1 -draw 'rectangle 1,2 14,13' \
        -stroke '#3a4a5a' -draw 'rectangle 0,1 15,14' \
        "$@"
}
tray_card PNG32:"$TMP/idle.png"
"$IM" "$TMP/idle.png" tray-idle.ico
tray_card \
    -stroke '#ffffff' -fill '#ff8a00' -draw 'circle 11.5,11.5 11.5,7.5' \
    PNG32:"$TMP/busy.png"
"$IM" "$TMP/busy.png" tray-busy.ico

# Hotkey button pictures: a keycap seen slightly from above, drawn at 96 px
# and reduced to 24. Released is grey; registered is green with a padlock.
# The PNG time chunks are left out so reruns give identical bytes.
keycap() { # $1 side/shadow colour, $2 top colour, $3 letter colour, $4 output, rest extra draws
    side=$1 top=$2 ink=$3 out=$4
    shift 4
    "$IM" -size 96x96 xc:none \
        -fill 'rgba(0,0,0,0.25)' -draw 'roundrectangle 8,14 90,92 16,16' -blur 0x2 \
        -fill "$side" -stroke 'rgba(0,0,0,0.45)' -strokewidth 3 -draw 'roundrectangle 6,8 88,88 16,16' \
        -fill "$top" -stroke 'rgba(255,255,255,0.5)' -strokewidth 2 -draw 'roundrectangle 16,12 78,70 10,10' \
        -stroke none -font "$FONT" -pointsize 42 -fill "$ink" -gravity center -annotate -1-8 K \
        -gravity northwest "$@" \
        -filter Lanczos -resize 24x24 \
        -strip -define png:exclude-chunks=date,time PNG32:"$out"
}
keycap '#9a9fa6' '#e4e7eb' '#50565e' hotk1.png
keycap '#2f8a3c' '#7fd67a' '#ffffff' hotk2.png \
    -fill none -stroke '#6a4a00' -strokewidth 6 -draw 'arc 60,40 84,68 180,360' \
    -fill '#ffc83a' -stroke '#6a4a00' -strokewidth 4 -draw 'roundrectangle 54,54 90,88 5,5' \
    -fill '#6a4a00' -stroke none -draw 'circle 72,70 72,65'
