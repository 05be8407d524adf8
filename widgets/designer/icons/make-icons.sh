#!/usr/bin/env bash
# Draws the Designer plugin's widget-box icons with the project's own
# renderer (and ImageMagick for the number field's text). The PNGs are
# committed; run this again only to change them.
# Usage: make-icons.sh PATH/TO/gradfill-render
set -euo pipefail
render=${1:?usage: make-icons.sh PATH/TO/gradfill-render}
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$render" Width=32 Height=32 FillType=gtRadial NrColors=8 ColorFirst=clYellow \
          ColorLast=clFuchsia FrameStyle=fsLowered -o gradient-fill.png
"$render" Width=32 Height=32 FillType=gtVert NrColors=4 ColorFirst=clRed \
          ColorLast=clBlue FrameStyle=fsSimple -o color-selector.png
# A white, sunken one-line field holding a number.
"$render" Width=32 Height=20 NrColors=1 ColorFirst=clWhite ColorLast=clWhite \
          FrameStyle=fsLowered -o "$scratch/field.png"
convert -size 32x32 xc:none "$scratch/field.png" -geometry +0+6 -composite \
        -font /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf -pointsize 13 \
        -fill black -draw "text 4,21 '1.5'" number-edit.png
