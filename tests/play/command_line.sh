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
refused --profile "$windup" --profile ""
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

# A misspelt key in a shipped record stops the load, naming the file and the key. Each row: FILE|TEXT|TEXT WITH A
# MISSPELT KEY|WHERE THE KEY IS. The game waits for consent before it reads the economy and the store.
mkdir consented
echo '{ "ConsentGiven": 1 }' >consented/preferences.json
while IFS='|' read -r file text misspelt where; do
  rm -rf misspelt && cp -r "$assets" misspelt
  sed -i "s/$text/$misspelt/" "misspelt/$file"
  cmp -s "$assets/$file" "misspelt/$file" && fail "$file holds no $text"
  refused "assets/$file: $where: unknown key" env WINDUP_ASSETS=misspelt "$windup" --profile consented --size 270x480
done <<'ROWS'
economy/rewards.json|"tickets": 60,|"tickets": 60, "amuont": 2,|/ticketRewardItems/1/amuont
store/catalogue.json|"storeID": "PremiumPack_1",|"storeID": "PremiumPack_1", "singlePurchse": true,|/premiumPacks/1/singlePurchse
units/toys/Troll.json|"chargeRunSpeed": 6.5|"chargeRunSpeeed": 9, "chargeRunSpeed": 6.5|/perk/chargeRunSpeeed
models/parts/Eyes.json|"palette": { "iris"|"palete": {}, "palette": { "iris"|/palete
backend/opponents.json|"armyID": 0, "unitRank": 1,|"armyId": 0, "unitRank": 1,|/0/publicData/defendingArmy/formation/0/armyId
settings.json|"leaderboardId"|"leaderboardID"|/leaderboardID
ROWS

# The profile's own settings are checked in the same way.
echo '{ "storeAdress": "market://" }' >consented/settings.json
refused "consented/settings.json: /storeAdress: unknown key" "$windup" --profile consented --size 270x480
rm consented/settings.json

# private PROFILE WHEN: the profile holds password hashes, so nobody else may read what the game writes there.
private() {
  [[ $(stat -c %a "$1") == 700 ]] || fail "SIG$1 $2: the profile is $(stat -c %a "$1")"
  local open
  open=$(find "$1" -type f ! -perm 600 -printf '%f %m; ')
  [[ -z $open ]] || fail "SIG$1 $2: others may read $open"
}

# Each game gets as far as the main scene, where there is something to save.
check_signal() {
  mkdir -m 755 "$1"
  echo '{ "ConsentGiven": 1 }' >"$1/preferences.json"
  echo "the sitting before" >"$1/log.txt"
  chmod 644 "$1/preferences.json" "$1/log.txt"
  "$windup" --profile "$1" --size 270x480 &
  local game=$!
  for _ in {1..1200}; do
    grep -qs "Clearing local notifications" "$1/log.txt" && break
    sleep 0.1
  done
  refused "$1" "$windup" --profile "$1"
  private "$1" while
  kill -s "$1" $game
  wait $game || fail "SIG$1 ended the game with status $?"
  grep -q LastTimeSaved "$1/preferences.json" || fail "SIG$1 did not save"
  grep -q "the sitting before" "$1/log.previous.txt" || fail "SIG$1: the last log was not kept"
  private "$1" after
  return $failures
}
checks=()
for signal in TERM INT HUP; do
  check_signal $signal &
  checks+=($!)
done
for check in "${checks[@]}"; do wait "$check" || failures=$((failures + 1)); done
exit $((failures > 0))
