#!/usr/bin/env bash
# command_line.sh WINDUP PLAYTEST: the real program refuses what it cannot use with one line, saves when signalled, and
# says so when that save fails.
set -uo pipefail
windup=$(realpath "$1") playtest=$(realpath "$2") assets=$(realpath "$(dirname "$0")/../../assets")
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
for program in "$windup" "$playtest"; do
  refused --profile "$program" --profile ""
  refused --backend "$program" --backend ""
done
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

# A misspelt key or name in a shipped record or table stops the start, naming the file, the key and the nearest known
# names, however far play is from needing that record. Each row: FILE|TEXT|TEXT WITH A MISSPELT KEY|WHAT IS SAID AFTER THE FILE. The game waits for
# consent before it reads the economy and the store.
mkdir consented
echo '{ "ConsentGiven": 1 }' >consented/preferences.json
while IFS='|' read -r file text misspelt said; do
  rm -rf misspelt && cp -r "$assets" misspelt
  sed -i "s#$text#$misspelt#" "misspelt/$file"
  cmp -s "$assets/$file" "misspelt/$file" && fail "$file holds no $text"
  rm -f consented/log.txt
  refused "assets/$file: $said" env WINDUP_ASSETS=misspelt "$windup" --profile consented --size 270x480
  # A player who started from the desktop finds why in the profile's log, once the start has come so far as to open it.
  [[ ! -e consented/log.txt ]] || grep -qF "Stopped: assets/$file: $said" consented/log.txt ||
    fail "consented/log.txt does not say why $file stopped the start"
done <<'ROWS'
economy/rewards.json|"tickets": 60,|"tickets": 60, "amuont": 2,|/ticketRewardItems/1/amuont: unknown key
store/catalogue.json|"storeID": "PremiumPack_1",|"storeID": "PremiumPack_1", "singlePurchse": true,|/premiumPacks/1/singlePurchse: unknown key
units/toys/Troll.json|"chargeRunSpeed": 6.5|"chargeRunSpeeed": 9, "chargeRunSpeed": 6.5|/perk/chargeRunSpeeed: unknown key
models/parts/Eyes.json|"palette": { "iris"|"palete": {}, "palette": { "iris"|/palete: unknown key
backend/opponents.json|"armyID": 0, "unitRank": 1,|"armyId": 0, "unitRank": 1,|/0/publicData/defendingArmy/formation/0/armyId: unknown key
settings.json|"leaderboardId"|"leaderboardID"|/leaderboardID: unknown key
backend/opponents.json|"statistics": {"rank": 20}|"statistics": {"rnak": 20}|/0/statistics/rnak: unknown key
units/toys/MegaSaurus.json|"MechaThrash": "Spin"|"MechaTrash": "Spin"|/clips/triggers/MechaTrash: unknown key
units/toys/Barbarian.json|"poses": { "SwordDash"|"poses": { "SwordDahs"|/clips/poses/SwordDahs: unknown key
levels/campaign/30.json|". . Elephant6|". . Elephnat6|/levels/0/army/0: "Elephnat6" is not a unit kind followed by a rank; the nearest known: "Elephant"
units/toys/CuteCruiser.json|"kind": "Rhino"|"kind": "Rhnio"|/kind: unknown name "Rhnio"; the nearest known: "Rhino"
units/toys/CuteCruiser.json|"kind": "Rhino",|"kind": "Rhino", "texts": "Rhnio",|/texts: there is no text "Name_Rhnio"; the nearest known: "Name_Rhino"
units/toys/CuteCruiser.json|"chargeRunSpeed": 5.5|"chargeRunSped": 5.5|/perk: "chargeRunSpeed" is missing; the nearest key that nothing asked for: "chargeRunSped"
units/toys/Troll.json|"class": "Toy_Troll"|"class": "Toy_Trol"|/class: no such class; the nearest known: "Toy_Troll"
sounds/perks.json|"play": "whoosh"|"play": "whosh"|/sounds/Perk_ArmyJet/parts/0/play: there is no such instrument; the nearest known: "whoosh"
clips/walker.json|"to": "Celebrate"|"to": "Celebrat"|/layers/0/transitions/0/to: there is no state "Celebrat"; the nearest known: "Celebrate"
sounds/perks.json|"Perk_ArmySquad": { "parts"|"Perk_ArmySquad": { "like": "Perk_ArmJet", "parts"|/sounds/Perk_ArmySquad/like: no sound of this file has that id; the nearest known: "Perk_ArmyJet"
models/scenery/BeachFight.json|"scale": 1.05 }|"sacle": 1.05 }|/pieces/3/sacle: unknown key; the nearest known: "scale"
tables/Missions.tsv|KillAnimals\t15,|KilAnimals\t15,|line 3: unknown row "KilAnimals"; the nearest known: "KillAnimals"
tables/Missions.tsv|^MissionID\tGoals|MissionID\tGoal|line 1: unknown column "Goal"; the nearest known: "Goals"
tables/Variables.tsv|^WaitTimeForBasicChest|WaitTimeForBasicChst|line 2: unknown row "WaitTimeForBasicChst"
texts/Loc_Strings.tsv|^Confirm_Yes\t|Confirm_Yse\t|line 2: the row "Confirm_Yse" stands where "Confirm_Yes" belongs
models/toys/Barbarian.json|"rig": "walker"|"rig": "walkre"|/rig: no such rig; the nearest known: "walker"
models/scenery/AutumnFight.json|"include": "props/Stump"|"include": "props/Stum"|/pieces/1/include: no such model; the nearest known: "props/Stump"
units/toys/Troll.json|"model": "Troll"|"model": "Trol"|/visual/model: no such model; the nearest known: "Troll"
environments/MenuPrefabs/Forest.json|art/moss.svg|art/mos.svg|/ground/0/pattern: no such file; the nearest known: "environments/art/moss.svg"
units/toys/Troll.json|"perks/Troll"|"perks/Trollx"|/perkIcon: no such picture; the nearest known: "perks/Troll"
environments/areas.json|"icons/area_bedroom"|"icons/area_bedrom"|/areas/Bedroom/areaIcon: no such picture; the nearest known: "icons/area_bedroom"
environments/areas.json|"banners/area_bedroom"|"banners/area_bedrom"|/areas/Bedroom/areaBackgrounds/0: no such picture; the nearest known: "banners/area_bedroom"
ui/global_icons.json|"bossSprite": "icons/boss"|"bossSprite": "icons/bos"|/bossSprite: no such picture; the nearest known: "icons/boss"
ROWS

# File modes do not stop root, unless it gives up its right to pass them by.
owner=()
((EUID == 0)) && owner=(setpriv --bounding-set -dac_override,-dac_read_search --inh-caps -dac_override,-dac_read_search)

# Every file under assets/ is read before the title, tables as a spreadsheet saves them. Each row: A CHANGE MADE IN A
# COPY OF assets/|WHAT playtest SAYS AS IT STOPS, or nothing for a start that reaches the title|WHAT ONE LINE OF ITS LOG
# SAYS THEN.
while IFS='|' read -r change said logged; do
  [[ -d changed ]] && chmod -R u+rwX changed
  rm -rf changed fresh && cp -r "$assets" changed && mkdir fresh
  (cd changed && eval "$change")
  heard=$(printf 'until Consent 30\ntap Consent/Accept\nuntil Splash 30\nquit\n' |
    env WINDUP_ASSETS=changed "${owner[@]}" "$playtest" --profile fresh 2>&1 >/dev/null)
  stopped=$?
  if [[ -z $said ]]; then
    ((stopped == 0)) || fail "playtest after \"$change\" should reach the title, but said: $heard"
    [[ -z $logged || $(grep -cF "$logged" <<<"$heard") == 1 ]] ||
      fail "playtest after \"$change\" should log \"$logged\" once, but said: $heard"
  else
    ((stopped != 0)) || fail "playtest after \"$change\" exited with 0"
    [[ $heard == *"playtest: $said"* ]] || fail "playtest after \"$change\" should say \"$said\", but said: $heard"
    # A name may hold control bytes, which written raw would drive the terminal.
    [[ $heard != *$'\e'* ]] || fail "playtest after \"$change\" wrote an escape byte raw: $heard"
  fi
done <<'ROWS'
sed -i 's/^StunTimes\t/StunTimez\t/' tables/Variables.tsv|assets/tables/Variables.tsv: line 6: unknown row "StunTimez"; the nearest known: "StunTimes"
sed -i 's/^AttackSpeedVariance\t.*/AttackSpeedVariance\t-0.1/' tables/Variables.tsv|assets/tables/Variables.tsv: line 7: AttackSpeedVariance needs 2 numbers, not 1
sed -i 's/^StunTimes\t.*/StunTimes\t0.75,nan,2.5/' tables/Variables.tsv|assets/tables/Variables.tsv: line 6: "nan" is no finite number, for StunTimes
sed -i '1s/\tGoals\t/\tGoal\t/' tables/Missions.tsv|assets/tables/Missions.tsv: line 1: unknown column "Goal"; the nearest known: "Goals"
sed -i '1s/^/\xEF\xBB\xBF/' tables/Missions.tsv tables/Variables.tsv texts/Loc_Strings.tsv|
sed -i '1s/\tFrench\t/\tFRENCH\t/; 1s/^Key\t/KEY\t/' texts/Loc_Strings.tsv|
sed -i 's/$/\r/' tables/Variables.tsv|
printf 'Name\tValues\n' >tables/Extra.tsv|assets/tables/Extra.tsv: no reader takes this file; the nearest known:
echo About >ui/about.txt|assets/ui/about.txt: no reader takes this file
echo '{}' >ui/about.jsonc|assets/ui/about.jsonc: no reader takes this file
echo About >ui/a$'\e'[2Jb.txt|assets/ui/a\x1b[2Jb.txt: no reader takes this file
echo '<svg' >art/icons/ad.svg|assets/art/icons/ad.svg: line
rm shaders/ground.frag|assets/shaders/ground.vert: no shaders/ground.frag to make a program with
chmod 000 art/perks|assets/art/perks: this folder cannot be read: Permission denied
ln -s loop.svg art/perks/loop.svg|assets/art/perks/loop.svg: this file cannot be read: Too many levels of symbolic links
touch 'tables/.~lock.Variables.tsv#' art/.DS_Store tables/Variables.tsv~||info: Passed over hidden files and editors' backups in assets/: art/.DS_Store, tables/.~lock.Variables.tsv#, tables/Variables.tsv~
echo Notes >sounds/readme.txt|assets/sounds/readme.txt: no reader takes this file
printf 'void f() {}\n\0' >>shaders/screen.frag|assets/shaders/screen.frag: line 36: a NUL byte; a shader is plain text
sed -i 's/0 0 128 128/0 0 zz zz/' art/perks/Troll.svg|assets/art/perks/Troll.svg: the viewBox "0 0 zz zz" is not four numbers
sed -i 's/0 0 128 128/0 0 0 0/' art/perks/Troll.svg|assets/art/perks/Troll.svg: the viewBox "0 0 0 0" has no area: its width and height must be positive
sed -i '1i <!DOCTYPE svg [<!ENTITY i "M0 0H9">]>' art/perks/Troll.svg|assets/art/perks/Troll.svg: line 1: the entity 'i': a picture may declare or use no entities
{ echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect id="a0" width="1" height="1"/>'; for i in {1..6}; do echo "<g id=\"a$i\">"; for _ in {1..10}; do echo "<use href=\"#a$((i - 1))\"/>"; done; echo '</g>'; done; echo '</svg>'; } >art/perks/Troll.svg|assets/art/perks/Troll.svg: holds 2469128 elements, each copy that a <use> makes counted, more than the 20000 that a picture may hold
rm art/wheel/face.svg|assets/art/wheel/face.svg: the code shows this picture, but there is no such file; the nearest known: "wheel/rim"
rm art/kit/plate.svg|assets/art/kit/plate.svg: the code shows this picture, but there is no such file; the nearest known:
sed -i 's/"UI_Tick":/"UI_Tock":/' sounds/interface.json|assets/sounds: the code plays "UI_Tick", but no file here defines it; the nearest known: "UI_Tock"
sed -i 's/"Ambience_Bedroom"/"Ambience_Bedrom"/' environments/areas.json|assets/environments/areas.json: /areas/Bedroom/ambienceName: no file of assets/sounds defines "Ambience_Bedrom"; the nearest known: "Ambience_Bedroom"
sed -i 's/"Perk_Ninja"/"Perk_Ninaj"/' units/toys/Ninja.json|assets/units/toys/Ninja.json: /animalSound: no file of assets/sounds defines "Perk_Ninaj"; the nearest known: "Perk_Ninja"
sed -i 's/"jaw.pitch"/"jaww.pitch"/' clips/moves/Bite.json|assets/clips/moves/Bite.json: /tracks/jaww.pitch: no bone "jaww" in the rigs that play this clip (quadruped, walker, wheeled); the nearest known: "jaw"
sed -i '0,/"tail.pitch"/s//"tial.pitch"/' clips/flyer.json|assets/clips/flyer.json: /layers/0/states/Attack/tracks/tial.pitch: no bone "tial" in the rigs that play this clip (flyer); the nearest known: "tail"
rm sprites/shadow.svg|assets/sprites/shadow.svg: the code draws this sprite, but there is no such file; the nearest known:
rm sprites/tile.svg|assets/sprites/tile.svg: the code draws this sprite, but there is no such file; the nearest known:
sed -i 's/"category": "Perks"/"category": "Perk"/' sounds/perks.json|assets/sounds/perks.json: /category: "Perk" is no sound category that the game knows; the nearest known: "Perks"
rm effects/IdleChestGlow.json|assets/effects/IdleChestGlow.json: no such effect; the nearest known:
sed -i 's/^StunTimes\t.*/StunTimes\t0.75,1.5,2.5,/' tables/Variables.tsv|assets/tables/Variables.tsv: line 6: StunTimes has an empty part, number 4 of 4: a comma too many, or a number left out
mkfifo art/perks/fifo.svg|assets/art/perks/fifo.svg: not a file but a named pipe; the assets hold only files and folders
ln -s nowhere.svg art/perks/dangling.svg|assets/art/perks/dangling.svg: a link that leads nowhere;
ln -s . art/perks/self|assets/art/perks/self: a link to a folder;
ln -s /etc art/perks/etc|assets/art/perks/etc: a link to a folder;
ln -s Troll.svg art/perks/Troll2.svg||
ROWS
[[ -d changed ]] && chmod -R u+rwX changed

# Played from a script, a start that stops once the game is running says why, in its log too, and nothing else: the
# values that the stop leaves unsaved are no news.
rm -rf misspelt && cp -r "$assets" misspelt
sed -i 's/^KillAnimals\t/KilAnimals\t/' misspelt/tables/Missions.tsv
said=$(printf 'until Splash 30\nquit\n' | env WINDUP_ASSETS=misspelt "$playtest" --profile consented 2>&1 >/dev/null) &&
  fail "playtest on a misspelt table exited with 0"
[[ $said == *"playtest: assets/tables/Missions.tsv: line 3"* && $said != *"error:"* ]] ||
  fail "playtest on a misspelt table should log no error but the stop, but said: $said"
grep -qF "Stopped: assets/tables/Missions.tsv: line 3" consented/log.txt || fail "playtest's log does not say why it stopped"

# The profile's own settings are checked in the same way.
echo '{ "storeAdress": "market://" }' >consented/settings.json
refused "consented/settings.json: /storeAdress: unknown key" "$windup" --profile consented --size 270x480
rm consented/settings.json

# private PROFILE WHEN: the profile holds password hashes, so nobody else may read what the game writes there.
private() {
  [[ $(stat -c %a "$1") == 700 ]] || fail "SIG$1 $2: the profile is $(stat -c %a "$1")"
  local open
  open=$(find "$1" -type f ! -name notes.txt ! -perm 600 -printf '%f %m; ')
  [[ -z $open ]] || fail "SIG$1 $2: others may read $open"
  # The player's own file, in a profile such as `--profile .`, is not the game's to change.
  [[ $(stat -c %a "$1/notes.txt") == 644 ]] || fail "SIG$1 $2: the player's notes.txt is $(stat -c %a "$1/notes.txt")"
}

# start PROFILE: starts the game on a profile that has been through the consent, and waits for the main scene, where
# there is something to save.
start() {
  "$windup" --profile "$1" --size 270x480 >"$1.said" 2>&1 &
  game=$!
  for _ in {1..1200}; do
    grep -qs "Clearing local notifications" "$1/log.txt" && break
    sleep 0.1
  done
}

check_signal() {
  mkdir -m 755 "$1"
  echo '{ "ConsentGiven": 1 }' >"$1/preferences.json"
  echo "the sitting before" >"$1/log.txt"
  echo "the player's own" >"$1/notes.txt"
  chmod 644 "$1/preferences.json" "$1/log.txt" "$1/notes.txt"
  local game
  start "$1"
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

# A quit whose save fails, here because a folder stands where the save's temporary file goes (file modes would not
# stop a root user), says so in one line and exits non-zero.
mkdir -p full/preferences.json.new
echo '{ "ConsentGiven": 1 }' >full/preferences.json
start full
kill -s TERM $game
wait $game && fail "a quit whose save failed exited with 0"
said=$(<full.said)
[[ $said == *"last save could not be written"* && $said != *$'\n'* ]] ||
  fail "a quit whose save failed should say one line, but said: $said"
quit=$(printf 'wait 3\nquit\n' | "$playtest" --profile full 2>/dev/null) && fail "playtest's quit exited with 0"
[[ $quit == *'"ok":false'*"last save"* ]] || fail "playtest's quit should fail, but answered: $quit"

for check in "${checks[@]}"; do wait "$check" || failures=$((failures + 1)); done
exit $((failures > 0))
