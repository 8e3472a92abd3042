#!/usr/bin/env bash
# Lays animation strips out frame by frame, enlarged 2x with point filtering, on one
# background colour, to look at every frame of an animation side by side:
#     tools/art/contact-sheet.sh <pomka_draw> <out.png> <background> <name>:<W>x<H>:<frames> ...
# e.g. tools/art/contact-sheet.sh build/tools/art/pomka_draw /tmp/red.png '#808080' \
#          monster-red-run:64x64:8 monster-red-walk:64x64:12
# Needs ImageMagick (convert, montage).
set -euo pipefail
draw=$1
out=$2
background=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rows=()
for spec in "$@"; do
  IFS=: read -r name size frames <<<"$spec"
  "$draw" "$name" "$work/$name.tga"
  convert "$work/$name.tga" -crop "$size" +repage "$work/$name-%03d.png"
  tiles=()
  for ((k = 0; k < frames; ++k)); do
    tile=$(printf '%s/%s-%03d.png' "$work" "$name" "$k")
    convert "$tile" -filter point -resize 200% -background "$background" -flatten "$tile"
    tiles+=("$tile")
  done
  montage "${tiles[@]}" -tile 12x -geometry +3+3 -background '#404040' "$work/$name-row.png"
  convert -background '#404040' -fill white -font DejaVu-Sans -pointsize 14 label:"$name ($frames)" \
    "$work/$name-row.png" -append "$work/$name-block.png"
  rows+=("$work/$name-block.png")
done
convert -background '#404040' "${rows[@]}" -gravity west -append "$out"
echo "$out"
