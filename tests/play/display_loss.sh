#!/usr/bin/env bash
# display_loss.sh WINDUP: a game whose display goes away under it, as when the X server ends, saves, says why and ends
# at once, rather than spinning on the dead connection for good.
set -uo pipefail
windup=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $server $game 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"
export SDL_AUDIODRIVER=dummy
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY SDL_VIDEODRIVER
server= game=

fail() {
  echo "FAILED: $*"
  exit 1
}

# A display of its own, on whatever number is free.
exec {numbers}<> <(:)
Xvfb -displayfd $numbers -screen 0 800x1000x24 -nolisten tcp >server.log 2>&1 &
server=$!
read -r -t 30 number <&$numbers || fail "Xvfb did not start: $(cat server.log)"

mkdir profile
echo '{ "ConsentGiven": 1 }' >profile/preferences.json
DISPLAY=:$number "$windup" --profile profile --size 270x480 >said.txt 2>&1 &
game=$!
for _ in {1..1200}; do
  grep -qs "Clearing local notifications" profile/log.txt && break
  sleep 0.1
done
grep -qs "Clearing local notifications" profile/log.txt || fail "the game did not come to its main scene: $(cat said.txt)"

kill $server
wait $server
# Well within a second when the machine is idle; the margin is for a busy one.
for _ in {1..100}; do
  kill -0 $game 2>/dev/null || break
  sleep 0.1
done
if kill -0 $game 2>/dev/null; then
  kill -9 $game
  fail "the game went on after its display went away"
fi
wait $game && fail "a game that lost its display exited with 0"
said=$(<said.txt)
[[ $said == *"The display went away, so the game has saved and stopped"* ]] || fail "the game did not say why: $said"
grep -q '"LastTimeSaved' profile/preferences.json || fail "the last save was not written"
grep -q "Stopped: The display went away" profile/log.txt || fail "the log does not say why the game stopped"
exit 0
