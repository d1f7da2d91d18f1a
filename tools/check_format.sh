#!/usr/bin/env bash
# Fails if a source file is not as clang-format would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests tools benchmarks \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 50 -P 4 clang-format --dry-run --Werror
