#!/usr/bin/env bash
# Starts the game when a display can be had; says so and fails otherwise.
set -u
game=$1; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display available (DISPLAY and WAYLAND_DISPLAY are unset): cannot open the game window." >&2
    echo "Run it from a desktop session, or under Xvfb: xvfb-run -a make run" >&2
    exit 2
fi
exec "$game" "$@"
