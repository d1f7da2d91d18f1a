#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build/release" --target windup
exec "$root/build/release/windup" "$@"
