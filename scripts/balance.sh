#!/usr/bin/env bash
# Balance curve: waves reached by the idle, the novice and the competent strategy over SEEDS seeds (default 50), one
# session each on a fresh profile, as a markdown table with the mean, the median, the share of seeds that
# reach wave 3, the sessions that hit the frame limit (a wave that stalls) and the waves of every seed, then
# each curve as a distribution (waves reached in steps of five: how many seeds ended there).
# Usage: scripts/balance.sh PLAYER [SEEDS] [MAX_FRAMES] [JOBS]
set -uo pipefail
player=$1; seeds=${2:-50}; max_frames=${3:-216000}; jobs=${4:-$(nproc)}
logs=$(mktemp -d "${TMPDIR:-/tmp}/deadlanes-balance.XXXXXX")
trap 'rm -rf "$logs"' EXIT

play() {
    "$player" --strategy "$1" --seed "$2" --sessions 1 --fresh-profile --max-frames "$max_frames" \
        2>/dev/null | tail -1 >"$logs/$1-$2.out"
}
export -f play
export player max_frames logs
for strategy in idle novice competent; do seq 1 "$seeds" | sed "s/^/$strategy /"; done |
    xargs -P "$jobs" -L1 bash -c 'play "$0" "$1"'

declare -A waves
for strategy in idle novice competent; do
    list=""
    for seed in $(seq 1 "$seeds"); do
        line=$(cat "$logs/$strategy-$seed.out")
        case "$line" in *'"end":"main menu never shown"'* | *'"end":"session did not start"'*)
            echo "balance: $strategy seed $seed started no session: $line" >&2; exit 1 ;; esac
        wave=$(grep -o '"waves_reached":[0-9]*' <<<"$line" | cut -d: -f2)
        end=$(grep -o '"end":"[a-z_ ]*"' <<<"$line" | cut -d\" -f4)
        [ "$end" = frame_limit ] && wave="${wave}*"
        list="$list ${wave:-?}"
    done
    waves[$strategy]=$list
done
echo "| Strategy | Mean | Median | Min | Max | Reach wave 3 | Frame-limit hits | Waves reached per seed |"
echo "|---|---|---|---|---|---|---|---|"
for strategy in idle novice competent; do
    tr ' ' '\n' <<<"${waves[$strategy]}" | grep -v '^$' | tr -d '*' | sort -n | awk -v s="$strategy" -v all="${waves[$strategy]}" '
        { v[NR] = $1; sum += $1; if ($1 >= 3) third++ }
        END { hits = gsub(/\*/, "", all); printf "| %s | %.1f | %s | %s | %s | %d of %d | %d |%s |\n", s, sum / NR, v[int((NR + 1) / 2)], v[1], v[NR], third, NR, hits, all }'
done
echo
for strategy in idle novice competent; do
    tr ' ' '\n' <<<"${waves[$strategy]}" | grep -v '^$' | tr -d '*' | awk -v s="$strategy" '
        { bin = int(($1 - 1) / 5); n[bin]++; if (bin > top) top = bin }
        END { line = s ":"; for (b = 0; b <= top; b++) if (n[b]) line = line sprintf(" waves %d-%d: %d;", b * 5 + 1, b * 5 + 5, n[b]); print line }'
done
