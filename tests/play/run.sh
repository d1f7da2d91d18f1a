#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT [options]: plays a script. A line "# profile: NAME" in it starts from a copy of profiles/NAME.
# Its screenshots go to shots/<script> beside PLAYTEST. It also fails if the game logs an unexpected warning or error.
set -euo pipefail
playtest=$(realpath "$1") script=$(realpath "$2")
shift 2

profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
saved=$(sed -n 's/^# profile: *//p' "$script")
[[ -z $saved ]] || cp -r "$(dirname "$0")/profiles/$saved/." "$profile"

shots=$(dirname "$playtest")/shots/$(basename "$script" .txt)
mkdir -p "$shots"
cd "$shots"
"$playtest" --profile "$profile" "$@" "$script" 2>log.txt | sed '/^{"ok":true}$/d' || status=$?

expected=(
  -e 'Returned null or empty location value'  # The "C" locale has no country.
  -e 'The end of the final Level Container'   # The campaign's last level has been won.
)
if grep -Ev '^[0-9: -]+ info: ' log.txt | grep -E '^[0-9: -]+ [a-z]+: ' | grep -Fv "${expected[@]}" >&2; then status=1; fi
((${status:-0} == 0)) || { echo "The whole log is in $shots/log.txt" >&2; exit 1; }
