#!/usr/bin/env bash
# start_kills.sh PLAYTEST: a SIGKILL at any moment of the start loses no answer to the consent sheet that a note was
# written under, and one after a loss of focus loses no answer at all. The next start asks only where no answer was
# kept, and after No thanks there are no notes.
set -uo pipefail
playtest=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# kill_after PROFILE COMMAND...: plays each command in turn, and kills the game as soon as the last has answered.
kill_after() {
  local profile=$1 game command answer
  shift
  mkfifo "$profile.in" "$profile.out"
  "$playtest" --profile "$profile" <"$profile.in" >"$profile.out" 2>>"$profile.log" &
  game=$!
  exec {commands}>"$profile.in" {answers}<"$profile.out"
  for command in "$@"; do
    echo "$command" >&"$commands"
    IFS= read -r -t 60 answer <&"$answers" || answer='{"ok":false,"error":"no answer"}'
    [[ $answer == '{"ok":true'* ]] || fail "$profile: $command: $answer"
  done
  kill -s KILL $game
  wait $game 2>/dev/null
  exec {commands}>&- {answers}<&-
  rm "$profile.in" "$profile.out"
}

# The answer on the disk: 1, 0, or none.
answer_kept() { grep -o '"ConsentGiven": [01]' "$1/preferences.json" 2>/dev/null | grep -o '[01]$' || echo none; }
notes() { [[ -s $1/analytics.jsonl ]]; }

# try NAME ANSWER KEPT COMMAND...: KEPT is the answer that must be on the disk after the kill, or "any".
try() {
  local name=$1 answer=$2 kept=$3 profile=$scratch/$1
  shift 3
  mkdir "$profile"
  [[ $name == *blocked* ]] && mkdir "$profile/preferences.json.new"
  kill_after "$profile" "until Consent 20" "tap Consent/$answer" "$@"
  local found
  found=$(answer_kept "$profile")
  [[ $kept == any || $found == "$kept" ]] || fail "$name: the disk holds the answer $found, not $kept"
  notes "$profile" && [[ $found != 1 ]] && fail "$name: notes were written, though the disk holds the answer $found"

  # The next start asks again only where the answer was lost, and a refusal leaves no notes behind.
  rm -rf "$profile/preferences.json.new"
  local asked
  asked=$(printf 'wait 5\nlook\n' | timeout 60 "$playtest" --profile "$profile" 2>>"$profile.log" | tail -1)
  if [[ $found == none ]]; then
    [[ $asked == *'"sheet":"Consent"'* ]] || fail "$name: the next start did not ask again"
    printf 'until Consent 20\ntap Consent/Refuse\nwait 5\nquit\n' | timeout 60 "$playtest" --profile "$profile" \
      >/dev/null 2>>"$profile.log"
    notes "$profile" && fail "$name: after No thanks the notes of an earlier sitting are still there"
  else
    [[ $asked != *'"sheet":"Consent"'* ]] || fail "$name: the next start asked again, though the answer was kept"
  fi
  return $((failures > 0))
}

tries=()
while IFS='|' read -r name answer kept commands; do
  IFS=';' read -ra script <<<"$commands"
  try "$name" "$answer" "$kept" "${script[@]}" &
  tries+=($!)
done <<'ROWS'
allowed-0.1s|Accept|any|wait 0.1
allowed-1s|Accept|any|wait 1
allowed-3s|Accept|any|wait 3
refused-1s|Refuse|any|wait 1
allowed-then-focus-off|Accept|1|focus off
refused-then-focus-off|Refuse|0|focus off
allowed-focus-off-as-the-title-fades|Accept|1|wait 0.5;focus off
refused-focus-off-as-the-title-fades|Refuse|0|wait 2;focus off
allowed-blocked|Accept|none|wait 2
ROWS
for each in "${tries[@]}"; do wait "$each" || failures=$((failures + 1)); done
exit $((failures > 0))
