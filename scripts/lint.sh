#!/usr/bin/env bash
# clang-tidy over every source of the engine, the game and the programs, with the checks of .clang-tidy.
# Usage: scripts/lint.sh BUILD_DIR [JOBS]
set -euo pipefail
build=$1; jobs=${2:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
exec run-clang-tidy-14 -quiet -p "$build" -j "$jobs" "$root/(Engine|GameAssets|Apps)/.*\\.cpp$"
