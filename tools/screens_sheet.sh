#!/usr/bin/env bash
# Redraws docs/screens.png: the menu, the set-up, a battle and the collection of a player some days in.
# Usage: screens_sheet.sh [BUILD], where BUILD holds playtest and modelview (build/release by default).
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
build=$(realpath "${1:-$root/build/release}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/tests/play/profiles/daily_player" "$work/profile"

cd "$work"
"$build/playtest" --profile profile --seed 7 2>log.txt >/dev/null <<'SCRIPT'
until Consent 20
tap Consent/Accept
until Splash 20
tap Splash/Start
until MainMenu 10
wait 2
shot menu.png
tap Nav/Collection
until Collection 5
wait 1
shot collection.png
tap Nav/Home
until MainMenu 10
tap MainMenu/Battle
until StageSelect 10
tap StageSelect/Battle
until BattlefieldSetUp 10
wait 3
shot set_up.png
tap BattlefieldSetUp/Start
wait 4
shot battle.png
SCRIPT
"$build/modelview" --pictures menu.png,set_up.png,battle.png,collection.png \
  --labels "The menu,The set-up,A battle,The collection" --size 240 --columns 4 -o "$root/docs/screens.png"
