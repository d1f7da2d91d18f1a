#!/usr/bin/env bash
# profile_files.sh PLAYTEST: a folder or a pipe in the place of any file that the game opens in its profile neither
# hangs the game nor passes unsaid. A pipe opened as a file would block the start, or the frames, for good.
set -uo pipefail
playtest=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# try FILE KIND OUTCOME: plays a little on a profile that has that file made into a folder or a pipe.
try() {
  local name=$1 kind=$2 outcome=$3 profile=$scratch/$1.$2 said status words
  mkdir "$profile"
  echo '{ "ConsentGiven": 1 }' >"$profile/preferences.json"
  rm -f "$profile/$name"
  if [[ $kind == folder ]]; then mkdir "$profile/$name"; else mkfifo "$profile/$name"; fi
  words="not a file but a $([[ $kind == folder ]] && echo folder || echo 'named pipe')"
  said=$(printf 'wait 3\nquit\n' | timeout 60 "$playtest" --profile "$profile" 2>&1 >/dev/null)
  status=$?
  local case="$name as a $kind" log=
  ((status == 124)) && { fail "$case: the game hung"; return 1; }
  # Read only as a file: this test must not hang on the pipe either.
  [[ -f $profile/log.txt ]] && log=$(<"$profile/log.txt")
  case $outcome in
    stops)
      ((status != 0)) || fail "$case: the start went on"
      grep -q "^playtest: .*$profile/$name[ :].*$words" <<<"$said" || fail "$case: the stop should name it, but said: $said"
      ;;
    aside)
      ((status == 0)) || fail "$case: exited with $status: $said"
      local aside
      aside=$(grep -o "$profile/$name is $words, so it has been set aside unread as [^ ]*" <<<"$log" | sed 's/.* //')
      [[ -n $aside && ( -d $aside || -p $aside ) ]] || fail "$case: not set aside with one line: $log"
      [[ -f $profile/$name || ! -e $profile/$name ]] || fail "$case: still there"
      ;;
    unsaved)
      ((status != 0)) || fail "$case: the quit's failed save exited with 0"
      grep -qF "$profile/$name: $words" <<<"$log" || fail "$case: the failed save does not name it"
      ;;
    said)
      ((status == 0)) || fail "$case: exited with $status: $said"
      grep -F "$profile/$name" <<<"$log" | grep -qF "$words" || fail "$case: the log does not name it: $log"
      ;;
    ignored) ((status == 0)) || fail "$case: exited with $status: $said" ;;
  esac
  return $((failures > 0))
}

tries=()
while IFS='|' read -r name outcome; do
  for kind in folder pipe; do
    try "$name" $kind "$outcome" &
    tries+=($!)
  done
  # A few at a time: the machine is shared.
  if ((${#tries[@]} >= 8)); then
    for each in "${tries[@]}"; do wait "$each" || failures=$((failures + 1)); done
    tries=()
  fi
done <<'ROWS'
preferences.json|aside
preferences.last-good.json|aside
preferences.json.new|unsaved
preferences.last-good.json.new|unsaved
device-id|aside
device-id.new|stops
analytics.jsonl|aside
log.txt|stops
log.previous.txt|ignored
remote.json|said
settings.json|stops
lock|stops
backend.sqlite|said
backend.sqlite-wal|said
backend.sqlite-shm|said
backend.sqlite-journal|said
ROWS
for each in "${tries[@]}"; do wait "$each" || failures=$((failures + 1)); done
exit $((failures > 0))
