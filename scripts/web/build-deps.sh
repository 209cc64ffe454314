#!/usr/bin/env bash
# Builds the web build's libraries (SDL2, SDL2_mixer, Bullet) from Debian's source packages with emscripten
# into CACHE_DIR/prefix, once: a library whose source version did not change is not built again.
#   build-deps.sh CACHE_DIR [JOBS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${1:?usage: build-deps.sh CACHE_DIR [JOBS]}
jobs=${2:-$(nproc)}
command -v emcmake >/dev/null || { echo "build-deps: emscripten (emcmake) is missing: install the emscripten package (scripts/install-deps.sh)" >&2; exit 1; }
"$here/fetch-sources.sh" "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
mkdir -p "$prefix"
# Debian's emscripten runs its JavaScript optimiser with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build() {  # name, extra cmake arguments...; builds and installs CACHE_DIR/src/<name>
    local name=$1
    shift
    local stamp=$prefix/.$name.built want
    want="$(cat "$cache/src/$name.stamp") $*"
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && return 0
    echo "web deps: building $name $(cat "$cache/src/$name.stamp")"
    rm -rf "$cache/build/$name"
    emcmake cmake -S "$cache/src/$name" -B "$cache/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
        { tail -n 30 "$cache/build-$name.log" >&2; return 1; }
    cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build-$name.log" 2>&1 &&
        cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1 ||
        { tail -n 30 "$cache/build-$name.log" >&2; return 1; }
    rm -rf "$cache/build/$name"
    echo "$want" >"$stamp"
}

# SDL2's configure checks, known for the emscripten they were recorded with.
sdl_checks=()
if [ "$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')" = 3.1.6 ] &&
    [ "$(cat "$cache/src/libsdl2.stamp")" = 2.26.5+dfsg-1 ]; then
    sdl_checks=(-C "$here/libsdl2-checks.cmake")
fi
# Bullet needs neither SDL library: it builds beside them, filling the cores while their configure checks run
# one at a time.
build bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF &
bullet=$!
status=0
{
    build libsdl2 "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF &&
        build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
            -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
            -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
} || status=1
wait "$bullet" || status=1
exit $status
