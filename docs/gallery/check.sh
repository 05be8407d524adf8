#!/usr/bin/env bash
# Checks that the pictures committed in docs/gallery/ are what generate.sh
# draws now: it draws them afresh into a scratch folder and compares the
# files byte for byte (the PNG writers add no time stamps, so the same pixels
# give the same bytes). Names the stale, missing or extra files and the
# command that brings them up to date.
#
# Usage: check.sh RENDERER
set -euo pipefail
renderer=${1:?usage: check.sh RENDERER}
gallery=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$gallery/generate.sh" "$renderer" "$scratch"

problems=()
for fresh in "$scratch"/*.png; do
  name=$(basename "$fresh")
  if [ ! -e "$gallery/$name" ]; then
    problems+=("docs/gallery/$name is missing")
  elif ! cmp -s "$fresh" "$gallery/$name"; then
    problems+=("docs/gallery/$name is stale: it differs from what the code draws")
  fi
done
for kept in "$gallery"/*.png; do
  name=$(basename "$kept")
  [ -e "$scratch/$name" ] || problems+=("docs/gallery/$name is no longer drawn by generate.sh")
done

if [ ${#problems[@]} -gt 0 ]; then
  printf '%s\n' "${problems[@]}" >&2
  echo "Regenerate the pictures with: docs/gallery/generate.sh $renderer docs/gallery" \
       "(and remove the ones no longer drawn)" >&2
  exit 1
fi
echo "All $(find "$scratch" -name '*.png' | wc -l) pictures in docs/gallery/ are current."
