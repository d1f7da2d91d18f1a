#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install_packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
