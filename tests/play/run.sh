#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT [options]: plays a script. A line "# profile: NAME" in it starts from a copy of profiles/NAME.
# Its screenshots go to shots/<script> beside PLAYTEST.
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
"$playtest" --profile "$profile" "$@" "$script" | sed '/^{"ok":true}$/d'
