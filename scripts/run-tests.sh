#!/usr/bin/env bash
# Runs every test; the windowed ones get a virtual display when no real one is there.
set -euo pipefail
build=$1; jobs=${2:-2}
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
exec ctest --test-dir "$build" --output-on-failure -j "$jobs"
