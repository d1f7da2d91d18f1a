#!/usr/bin/env bash
# command_line.sh WINDUP: the real program refuses what it cannot use with one line, and saves when signalled.
set -uo pipefail
windup=$(realpath "$1") assets=$(realpath "$(dirname "$0")/../../assets")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# refused WORDS COMMAND...
refused() {
  local words=$1 said
  shift
  said=$(timeout 60 "$@" 2>&1) && fail "$* exited with 0"
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* should say one line with \"$words\", but said: $said"
}

"$windup" --version | grep -q '^windup [0-9]' || fail "--version"
refused --nonsense "$windup" --nonsense
refused --size "$windup" --size 5x
touch file
refused file/below "$windup" --profile file/below
refused file/below/.local/share/windup-brigade env XDG_DATA_HOME=relative HOME="$scratch/file/below" "$windup"
refused "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$windup" --profile profile

cp -r "$assets" untranslated
printf 'Key\tEnglish\nmuddled\n' >untranslated/texts/Loc_Strings.tsv
refused Loc_Strings env WINDUP_ASSETS=untranslated "$windup" --profile profile

cp -r "$assets" broken
echo '{ "category": ' >broken/sounds/music.json
refused sounds/music.json env WINDUP_ASSETS=broken "$windup" --profile profile
rm broken/settings.json
refused settings.json env WINDUP_ASSETS=broken "$windup" --profile profile

# Each game gets as far as the main scene, where there is something to save.
check_signal() {
  mkdir "$1"
  echo '{ "ConsentGiven": 1 }' >"$1/preferences.json"
  "$windup" --profile "$1" --size 270x480 &
  local game=$!
  for _ in {1..1200}; do
    grep -qs "Clearing local notifications" "$1/log.txt" && break
    sleep 0.1
  done
  refused "$1" "$windup" --profile "$1"
  kill -s "$1" $game
  wait $game || fail "SIG$1 ended the game with status $?"
  grep -q LastTimeSaved "$1/preferences.json" || fail "SIG$1 did not save"
  return $failures
}
checks=()
for signal in TERM INT HUP; do
  check_signal $signal &
  checks+=($!)
done
for check in "${checks[@]}"; do wait "$check" || failures=$((failures + 1)); done
exit $((failures > 0))
