#!/usr/bin/env bash
# The soak keeps the replay of every failing seed, and only of those, and says how to play it.
# Usage: soak-keeps-replays.sh SOAK_SCRIPT
set -uo pipefail
soak=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/deadlanes-soak-replays.XXXXXX")
trap 'rm -rf "$work"' EXIT
cat >"$work/player" <<'PLAYER'
#!/usr/bin/env bash
# A stand-in player: records its seed, fails on seed 2.
while [ $# -gt 0 ]; do
    case $1 in
        --seed) seed=$2; shift ;;
        --record) record=$2; shift ;;
    esac
    shift
done
echo "replay of seed $seed" >"$record"
echo '{"end":"game_over"}'
[ "$seed" != 2 ]
PLAYER
chmod +x "$work/player"
SOAK_REPLAY_DIR="$work/replays" "$soak" "$work/player" 3 1 100 1 2>"$work/err" >/dev/null
rc=$?
fail() { echo "$1" >&2; cat "$work/err" >&2; exit 1; }
[ "$rc" != 0 ] || fail "the soak passed with a failing seed"
[ "$(cat "$work/replays/seed-2.dlreplay" 2>/dev/null)" = "replay of seed 2" ] || fail "no replay kept for seed 2"
[ "$(ls "$work/replays")" = "seed-2.dlreplay" ] || fail "replays kept for passing seeds: $(ls "$work/replays")"
grep -q -- "--replay $work/replays/seed-2.dlreplay" "$work/err" || fail "the report does not say how to play the replay"
echo "the failing seed's replay was kept"
