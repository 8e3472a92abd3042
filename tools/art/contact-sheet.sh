#!/usr/bin/env bash
# Lays every frame of an animation strip side by side, enlarged 2x, on a mid-grey row
# and on one row per world's sky, to look at a strip the way the game shows it:
#     tools/art/contact-sheet.sh <pomka_draw> <picture> <frame-w> <frame-h> <frames> <out.png>
# ZOOM=4 enlarges more, SKIES=1 shows only the mid-grey row, COLS=4 wraps the frames. Frames are cut as the game's loader cuts them (W x W blocks from the top). Needs
# ImageMagick's convert.
set -euo pipefail
draw=$1 name=$2 fw=$3 fh=$4 count=$5 out=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$draw" "$name" "$work/strip.tga"
W=$(identify -format '%w' "$work/strip.tga")
inLine=$((W / fw))
perBlock=$(((W / fw) * (W / fh)))
frames=()
for ((k = 0; k < count; ++k)); do
  x=$(((k % perBlock) % inLine * fw))
  y=$((k / perBlock * W + (k % perBlock) / inLine * fh))
  convert "$work/strip.tga" -crop "${fw}x${fh}+${x}+${y}" +repage -filter point -resize "${ZOOM:-2}00%" \
    -bordercolor none -border 3 "$work/f$k.png"
  frames+=("$work/f$k.png")
done
cols=${COLS:-$count}
lines=()
for ((i = 0; i < count; i += cols)); do
  convert -background none "${frames[@]:i:cols}" +append "$work/line$i.png"
  lines+=("$work/line$i.png")
done
convert -background none "${lines[@]}" -append "$work/row.png"
rw=$(identify -format '%w' "$work/row.png")
rh=$(identify -format '%h' "$work/row.png")
rows=()
i=0
skies=("#808080-#808080" "#5B8FD6-#D6F0FF" "#123E52-#1E7F8C" "#141C44-#3B2C6E" "#8A6BC8-#FFB27A")
for sky in "${skies[@]:0:${SKIES:-5}}"; do
  convert -size "${rw}x${rh}" "gradient:$sky" "$work/row.png" -composite "$work/r$i.png"
  rows+=("$work/r$i.png")
  i=$((i + 1))
done
convert "${rows[@]}" -append "$out"
echo "$out"
