#!/usr/bin/env bash
# Fetches and unpacks Debian's source packages of the libraries the web build compiles, at the versions the
# desktop build uses, through a private apt configuration under build/ (the machine's own stays untouched).
#   fetch-sources.sh CACHE_DIR
set -euo pipefail
cache=${1:?usage: fetch-sources.sh CACHE_DIR}
mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial" "$cache/src"
cache=$(cd "$cache" && pwd)

# source package -> the installed binary package whose version the desktop build links
declare -A binary_of=([libsdl2]=libsdl2-dev [bullet]=libbullet-dev [imgui]=libimgui-dev
    [libsdl2-mixer]=libsdl2-mixer-dev)

list=$cache/apt/sources.list
: >"$list.new"
# The same mirrors, suites and keyrings as the machine's own lists, as deb-src lines.
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk 'BEGIN{RS=""; FS="\n"} {
        uris=""; suites=""; comps=""; key="";
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
            else if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
            else if ($i ~ /^Components:/) { comps = $i; sub(/^Components:[ \t]*/, "", comps) }
            else if ($i ~ /^Signed-By:/) { key = $i; sub(/^Signed-By:[ \t]*/, "", key) }
        }
        if (uris == "" || suites == "") next;
        n = split(suites, s, " ");
        for (j = 1; j <= n; j++)
            printf "deb-src %s %s %s %s\n", (key != "" ? "[signed-by=" key "]" : ""), uris, s[j], comps
    }' "$file" >>"$list.new"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$list.new"
fi
[ -s "$list.new" ] || { echo "fetch-sources: no Debian package source found in /etc/apt" >&2; exit 1; }
mv "$list.new" "$list"

apt_opts=(-o "Dir::Etc::SourceList=$list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache" -o APT::Sandbox::User=root)

wanted=()
for src in "${!binary_of[@]}"; do
    version=$(dpkg-query -W -f='${Version}' "${binary_of[$src]}" 2>/dev/null || true)
    [ -n "$version" ] || { echo "fetch-sources: ${binary_of[$src]} is not installed (run scripts/install-deps.sh)" >&2; exit 1; }
    version=${version%+b[0-9]*}  # binary-only rebuilds share the source version
    [ -f "$cache/src/$src.stamp" ] && [ "$(cat "$cache/src/$src.stamp")" = "$version" ] && continue
    wanted+=("$src=$version")
done
[ ${#wanted[@]} -eq 0 ] && exit 0

apt-get "${apt_opts[@]}" -qq update
work=$cache/src/download
rm -rf "$work" && mkdir -p "$work"
(cd "$work" && apt-get "${apt_opts[@]}" -qq source --download-only "${wanted[@]}")
for entry in "${wanted[@]}"; do
    src=${entry%%=*}
    version=${entry#*=}
    dsc=$(ls "$work/${src}_"*.dsc | head -n1)
    rm -rf "${cache:?}/src/$src"
    dpkg-source --no-check -x "$dsc" "$cache/src/$src" >/dev/null
    echo "$version" >"$cache/src/$src.stamp"
done
rm -rf "$work" "$cache"/src/*.orig.tar.* "$cache"/src/*.debian.tar.*
