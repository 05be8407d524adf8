#!/usr/bin/env bash
# Draws the pictures of the reference documentation into OUTDIR: every fill
# type, grid mode and frame style that gradfill-render --list names, a few
# band counts, and the colour selector and the numeric field as the demo
# window shows them (cut from docs/screenshot.png).
#
# The names follow the values: gtMidBandHoriz gives fill-mid-band-horiz.png,
# fsRaised frame-raised.png, gmBoth grid-both.png; so a new fill type, grid
# mode or frame style gets its picture without a change here. Every picture is
# 96 x 72 pixels, the demo's yellow-to-fuchsia ramp.
#
# Usage: generate.sh RENDERER OUTDIR
set -euo pipefail
renderer=${1:?usage: generate.sh RENDERER OUTDIR}
outdir=${2:?usage: generate.sh RENDERER OUTDIR}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$outdir"

panel=(Width=96 Height=72 ColorFirst=clYellow ColorLast=clFuchsia NrColors=16)

# The values --list gives a property: "gtHoriz, gtVert, ..." as one a line.
values_of() {
  "$renderer" --list | awk -v name="$1" '$1 == name {
    sub(/^[^ ]+ +[^ ]+ +[^ ]+ +/, ""); gsub(/, /, "\n"); print }'
}
# gtMidBandHoriz -> mid-band-horiz
file_name_of() {
  echo "${1:2}" | sed -E 's/([a-z0-9])([A-Z])/\1-\2/g' | tr '[:upper:]' '[:lower:]'
}
render() { # FILE NAME=VALUE...
  local file=$1
  shift
  "$renderer" "${panel[@]}" "$@" -o "$outdir/$file"
}

fills=$(values_of FillType)
frames=$(values_of FrameStyle)
grids=$(values_of GridMode)
if [ -z "$fills" ] || [ -z "$frames" ] || [ -z "$grids" ]; then
  echo "$renderer --list named no fill types, frame styles or grid modes." >&2
  exit 1
fi
for value in $fills; do
  render "fill-$(file_name_of "$value").png" FillType="$value"
done
for value in $grids; do
  render "grid-$(file_name_of "$value").png" FillType=gtVert GridMode="$value"
done
for value in $frames; do
  render "frame-$(file_name_of "$value").png" FillType=gtRect FrameStyle="$value"
done
for count in 2 8 32 255; do
  render "bands-$count.png" FillType=gtRadial NrColors="$count"
done

# The two selectors at the top left and the band-count field below them.
# -strip and no time chunks keep the files the same from run to run.
crop() { # GEOMETRY FILE
  convert "$here/../screenshot.png" -crop "$1" +repage -strip \
          -define png:exclude-chunks=date,time "$outdir/$2"
}
crop 138x54+4+4 colour-selector.png
crop 156x32+22+60 numeric-field.png
