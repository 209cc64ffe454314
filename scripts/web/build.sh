#!/usr/bin/env bash
# Builds the browser version of the game into build/web (page, loader, module, packaged data): the web
# libraries first (once, cached under build/web-deps), then the game with emscripten.
#   build.sh [JOBS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${1:-$(nproc)}
for tool in emcmake emcc ninja; do
    command -v "$tool" >/dev/null || { echo "web build: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
# Debian's emscripten runs its JavaScript optimiser with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
"$root/scripts/web/build-deps.sh" "$root/build/web-deps" "$jobs"
build=$root/build/web-build
if [ ! -f "$build/build.ninja" ]; then
    emcmake cmake -S "$root/Apps/deadlanes-web" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DWEB_DEPS="$root/build/web-deps" -DWEB_OUTPUT="$root/build/web" >"$build.configure.log" 2>&1 ||
        { cat "$build.configure.log" >&2; exit 1; }
fi
cmake --build "$build" -j "$jobs" -- ${WEB_TARGETS:-}
echo "web build: $root/build/web"
