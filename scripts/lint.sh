#!/usr/bin/env bash
# clang-tidy over every source of the engine, the game and the programs, with the checks of .clang-tidy,
# JOBS files at a time. Prints each finding once and exits non-zero when there is any (or a file fails to
# parse). FILE_REGEX, from the top folder, picks other sources, e.g. 'Engine/Core/.*'.
# Usage: scripts/lint.sh BUILD_DIR [JOBS] [FILE_REGEX]
set -uo pipefail
if [ $# -lt 1 ] || [ "$1" = --help ] || [ "$1" = -h ]; then
    echo "usage: scripts/lint.sh BUILD_DIR [JOBS] [FILE_REGEX]" >&2
    [ $# -lt 1 ] && exit 2
    exit 0
fi
jobs=${2:-2}; files=${3:-(Engine|GameAssets|Apps)/.*}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$1/compile_commands.json" ]; then
    echo "lint: no $1/compile_commands.json (configure the build first)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
log=$(mktemp "${TMPDIR:-/tmp}/deadlanes-lint.XXXXXX")
trap 'rm -f "$log"' EXIT

run-clang-tidy-14 -quiet -p "$build" -j "$jobs" "$root/$files\\.cpp$" >"$log" 2>&1
status=$?
# Headers are seen once per source that includes them: report each finding once, under its own path.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ].*:[0-9]+:[0-9]+: (warning|error): ' |
    sed -E "s#^$build/include/[a-z_]+/##; s#^$root/##" | sort -u)
failed=$(grep -c '^Error while processing' "$log")
if [ -n "$findings" ]; then
    echo "$findings"
    echo "lint: $(wc -l <<<"$findings") finding(s)" >&2
fi
if [ "$status" -ne 0 ] && [ -z "$findings" ]; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v 'warnings generated\.$' >&2
fi
[ "$failed" -gt 0 ] && echo "lint: $failed file(s) failed to parse" >&2
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then exit 1; fi
echo "lint: clean"
