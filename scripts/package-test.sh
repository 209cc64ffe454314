#!/usr/bin/env bash
# Makes the Debian package of a build, unpacks it into a scratch root and checks it like a player would:
# the installed program answers --version and --help, refuses a wrong option, runs in a window for three
# seconds from an unrelated folder, and the desktop entry, icons and AppStream metadata are in place and
# valid. Every check is required; a missing tool is a failure, never a skip.
# Usage: scripts/package-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/deadlanes-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli xvfb-run timeout; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.txt lists its package)"
done

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb=$(ls "$scratch"/out/deadlanes_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package was made"
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libsdl2 libepoxy libc6 libstdc++6; do
    [[ "$depends" == *"$library"* ]] || fail "the computed dependencies lack $library"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/deadlanes usr/share/applications/deadlanes.desktop \
            usr/share/metainfo/org.deadlanes.DeadLanes.metainfo.xml usr/share/deadlanes/Data/waves.json \
            usr/share/deadlanes/fonts/DejaVuSans.ttf usr/share/deadlanes/fonts/DejaVuSans-Bold.ttf; do
    [ -s "$root/$file" ] || fail "$file is missing from the package"
done
for size in 16 32 48 64 128 256 512; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/deadlanes.png"
    [ -s "$icon" ] || fail "the ${size}px icon is missing"
    read -r width height < <(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$icon")
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
done
desktop-file-validate "$root/usr/share/applications/deadlanes.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.deadlanes.DeadLanes.metainfo.xml" ||
    fail "the AppStream metadata is not valid"
grep -q "version=\"$version\"" "$root/usr/share/metainfo/org.deadlanes.DeadLanes.metainfo.xml" ||
    fail "the AppStream metadata does not name version $version"

game="$root/usr/bin/deadlanes"
export XDG_DATA_HOME="$scratch/home-data" SDL_AUDIODRIVER=dummy
cd /
[ "$("$game" --version)" = "deadlanes $version" ] || fail "--version printed '$("$game" --version)'"
"$game" --help | grep -q -- "--fullscreen" || fail "--help does not list the options"
set +e
"$game" --no-such-option 2>"$scratch/usage.txt"
status=$?
set -e
[ "$status" = 2 ] || fail "a wrong option exited with $status, not 2"
grep -q "unknown option '--no-such-option'" "$scratch/usage.txt" || fail "a wrong option gave no clear message"

# Three seconds in a window from an unrelated folder: still running then (timeout's 124) means it started
# and did not fall over; its log must show the data found beside the program.
xvfb-run -a -s "-screen 0 1280x720x24" sh -c 'timeout 3 "$0" >"$1" 2>&1; echo $? >"$2"' \
    "$game" "$scratch/run.log" "$scratch/status" || true
status=$(cat "$scratch/status" 2>/dev/null || echo "none")
if [ "$status" != 124 ]; then cat "$scratch/run.log"; fail "the installed game ended after less than 3 s (status $status)"; fi
grep -q "Data folder: $root/usr/share/deadlanes/Data" "$scratch/run.log" ||
    { cat "$scratch/run.log"; fail "the installed game did not take the data beside it"; }
if grep -Ei "missing|\[error\]" "$scratch/run.log"; then fail "the installed game logged errors"; fi
# Asked to stop, it quits cleanly and keeps its settings (the window's place among them) in its data folder.
grep -q '"settings"' "$XDG_DATA_HOME/deadlanes/store.json" 2>/dev/null ||
    fail "the installed game kept no settings in $XDG_DATA_HOME/deadlanes"
echo "package test: ok"
