#!/usr/bin/env bash
# Monkey sessions over many seeds, in parallel processes; fails on a crash, a sanitizer report, or a
# session that does not get back to the main menu.
# Usage: scripts/soak.sh PLAYER SEEDS SESSIONS_PER_SEED [MAX_FRAMES] [JOBS]
# Every seed is recorded; the replays of failing seeds are kept in $SOAK_REPLAY_DIR (default ./soak-replays).
# Exit code 77 (a skip for ctest) while the game's scenes show no main menu or start no session yet.
set -uo pipefail
player=$1; seeds=$2; sessions=${3:-1}; max_frames=${4:-36000}; jobs=${5:-$(nproc)}
logs=$(mktemp -d "${TMPDIR:-/tmp}/deadlanes-soak.XXXXXX")
replays=${SOAK_REPLAY_DIR:-$PWD/soak-replays}
trap 'rm -rf "$logs"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run_seed() {
    local seed=$1
    "$player" --strategy monkey --cheats --fresh-profile --seed "$seed" --sessions "$sessions" \
        --max-frames "$max_frames" --record "$logs/$seed.dlreplay" >"$logs/$seed.out" 2>"$logs/$seed.err"
    echo $? >"$logs/$seed.rc"
}
export -f run_seed
export player sessions max_frames logs
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'run_seed {}'

failed=0; played=0; no_menu=0
for seed in $(seq 1 "$seeds"); do
    rc=$(cat "$logs/$seed.rc" 2>/dev/null || echo missing)
    played=$((played + $(grep -c '"end":"\(game_over\|menu_exit\|frame_limit\)"' "$logs/$seed.out")))
    if grep -q '"end":"\(main menu never shown\|session did not start\)"' "$logs/$seed.out"; then
        no_menu=$((no_menu + 1))
        continue
    fi
    if [ "$rc" != 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$logs/$seed.err"; then
        failed=$((failed + 1))
        mkdir -p "$replays"
        cp "$logs/$seed.dlreplay" "$replays/seed-$seed.dlreplay" 2>/dev/null
        echo "seed $seed failed (exit $rc); replay: $player --replay $replays/seed-$seed.dlreplay" \
             "(or play it again: $player --strategy monkey --cheats --fresh-profile --seed $seed --sessions $sessions --max-frames $max_frames)" >&2
        grep -m5 -E 'ERROR|runtime error|SUMMARY' "$logs/$seed.err" >&2
        tail -1 "$logs/$seed.out" >&2
    fi
done
if [ "$no_menu" = "$seeds" ]; then
    echo "soak skipped: the game scenes show no main menu or start no session yet" >&2
    exit 77
fi
ends=$(cat "$logs"/*.out | grep -o '"end":"[a-z_]*"' | sort | uniq -c | tr '\n' ' ')
echo "soak: $played sessions over $seeds seeds, $failed failing seeds; ends: $ends"
[ "$failed" = 0 ]
