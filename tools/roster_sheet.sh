#!/usr/bin/env bash
# Redraws docs/toys.png: every toy of the catalogue under its English name. Usage: roster_sheet.sh [MODELVIEW]
set -euo pipefail
root=$(dirname "$0")/..

# The text value of a key in a unit's file.
field() { grep -oP "\"$1\": \"\K[^\"]+" "$root/assets/units/$2.json" | head -1; }

models=() labels=()
for unit in $(grep -oP 'toys/\w+' "$root/assets/units/catalogue.json"); do
  models+=("toys/$(field model "$unit")")
  stem=$(field texts "$unit" || field kind "$unit")
  labels+=(--labels "$(grep -P "^Name_$stem\t" "$root/assets/texts/Loc_Strings.tsv" | cut -f2)")
done
"${1:-$root/build/dev/modelview}" "${models[@]}" "${labels[@]}" --size 250 --columns 8 -o "$root/docs/toys.png"
