#!/usr/bin/env bash
# two_games.sh PLAYTEST: two games running at once on one back-end file each post an army and fight the other's.
set -uo pipefail
playtest=$(realpath "$1") profiles=$(realpath "$(dirname "$0")/profiles")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

declare -A commands answers games

# start NAME PROFILE: a game from a copy of that profile, which takes commands one at a time.
start() {
  cp -r "$profiles/$2" "$scratch/$1"
  mkfifo "$scratch/$1.in" "$scratch/$1.out"
  "$playtest" --profile "$scratch/$1" --backend "$scratch/shared.sqlite" <"$scratch/$1.in" >"$scratch/$1.out" \
    2>"$scratch/$1.log" &
  games[$1]=$!
  exec {commands[$1]}>"$scratch/$1.in" {answers[$1]}<"$scratch/$1.out"
}

# send GAME COMMAND...: each command must succeed; the last answer is kept in $answer.
send() {
  local game=$1 command
  shift
  for command in "$@"; do
    echo "$command" >&"${commands[$game]}"
    IFS= read -r -t 120 answer <&"${answers[$game]}" || answer='{"ok":false,"error":"no answer"}'
    [[ $answer == '{"ok":true'* ]] || { echo "FAILED: $game: $command: $answer"; failures=$((failures + 1)); }
  done
}

enemies() { grep -o '"player":false' <<<"$answer" | wc -l; }

open_rivals() { send "$1" "tap MainMenu/Pvp" "until PvpMain 10" "wait 1"; }

start tour tour
send tour "until Consent 20" "tap Consent/Accept" "until Splash 20" "tap Splash/Start" "until SalePopup 10" \
  "tap SalePopup/Close" "until VIPRewards 10" "tap VIPRewards/Claim" "until ErrorCompensation 10" \
  "tap ErrorCompensation/Claim" "until NewVersion 10" "tap NewVersion/No" "until MainMenu 10" "wait 1"
open_rivals tour
send tour "tap PvpMain/Publish" "wait 1" "expect labels Your army is posted. Rivals can fight it now!"

start middle middle_player
send middle "until Consent 20" "tap Consent/Accept" "until Splash 20" "tap Splash/Start" "until VIPRewards 10" \
  "tap VIPRewards/Claim" "until MainMenu 10" "wait 1"
open_rivals middle
send middle "tap PvpMain/Publish" "wait 1" "expect labels Captain Sprocket" "tap PvpMain/Player0" \
  "until BattlefieldSetUp 10" look
(($(enemies) == 8)) || { echo "FAILED: the middle player faces $(enemies) toys, not the tour's 8"; failures=$((failures + 1)); }

# The first game, still running, finds the second's army.
send tour "tap PvpMain/Back" "until MainMenu 10" "wait 1"
open_rivals tour
send tour "expect labels Major Bobbin" "tap PvpMain/Player1" "until BattlefieldSetUp 10" look
(($(enemies) == 27)) || { echo "FAILED: the tour faces $(enemies) toys, not the middle player's 27"; failures=$((failures + 1)); }

for game in tour middle; do
  echo quit >&"${commands[$game]}"
  wait "${games[$game]}" || { echo "FAILED: $game ended with $?, see its log:"; cat "$scratch/$game.log"; failures=$((failures + 1)); }
done
exit $((failures > 0))
