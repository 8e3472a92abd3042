#!/usr/bin/env bash
# Draws every picture (or the named ones) into a folder as PNG, to look at them:
#     tools/art/preview.sh <pomka_draw> <folder> [picture-name ...]
# Needs ImageMagick's convert.
set -euo pipefail
draw=$1
out=$2
shift 2
mkdir -p "$out"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <("$draw" --list)
fi
for name in "${names[@]}"; do
  "$draw" "$name" "$out/$name.tga"
  convert "$out/$name.tga" "$out/$name.png"
  rm "$out/$name.tga"
  echo "$out/$name.png"
done
