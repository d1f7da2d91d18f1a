#!/usr/bin/env bash
# Fails if an include points up the layers, if code names a picture or a sound past the lists that the start checks,
# or if a source file is too long or does not open with its purpose.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# forbid REASON PATTERN PATH...: no include below the paths may match.
forbid() {
  if grep -rnE "^#include $2" "${@:3}"; then
    echo "^ $1"
    status=1
  fi
}
forbid "the engine knows nothing of the services or the game" '"(platform|game)/' src/engine
forbid "the platform knows nothing of the game" '"game/' src/platform
forbid "the game leaves these libraries to the layers below" \
  '[<"](SDL|X11|GL|EGL|Detour|Recast|recast|pango|cairo|librsvg|sqlite|sodium|curl|libsecret|libnotify|engine/render/gl)' src/game
forbid "only the launch chooses the platform" '"platform/desktop/' src/game --exclude=launch.cpp
forbid "the game plays sounds by SoundName, whose list the start checks" '"engine/audio/audio.h"' src/game \
  --exclude=sound_names.h
# A picture or a sound that the code spells out goes through its list, not straight to an Image or past the check.
if grep -rnE '(sprite = |Add<Image>\()"' src/game; then
  echo "^ the start checks only the pictures of kCodePictures: name this one through PictureName"
  status=1
fi
if grep -rnE 'OfRecord\("|engine::Audio::(Play|Stop|IsPlaying)' src/game --exclude=sound_names.h; then
  echo "^ the start checks the code's sounds only in kCodeSounds: play this one by SoundName (OfRecord is for records)"
  status=1
fi

find src tests tools benchmarks \( -name '*.cpp' -o -name '*.h' \) -exec awk '
  FNR == 1 && !/^\/\/ ./ { print FILENAME ": the first line must say what the file is for"; failed = 1 }
  FNR == 801 { print FILENAME ": longer than 800 lines"; failed = 1 }
  END { exit failed }' {} + || status=1
exit $status
