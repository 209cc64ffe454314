#!/usr/bin/env bash
# Memory from session to session: 100 competent sessions in one process; the resident memory after the
# 100th must be within LIMIT_MB (default 8) of where it was after the 10th.
# Usage: scripts/soak-memory.sh PLAYER [SESSIONS] [LIMIT_MB]
set -uo pipefail
player=$1; sessions=${2:-100}; limit_mb=${3:-8}
out=$("$player" --strategy competent --seed 5 --fresh-profile --sessions "$sessions" --max-frames 36000 2>/dev/null)
kb() { sed -n "${1}p" <<<"$out" | grep -o '"resident_memory_kb":[0-9]*' | cut -d: -f2; }
tenth=$(kb 10); last=$(kb "$sessions")
if [ -z "$tenth" ] || [ -z "$last" ]; then
    echo "memory soak: fewer than $sessions sessions finished" >&2
    tail -1 <<<"$out" >&2
    exit 1
fi
growth_kb=$((last - tenth))
echo "memory soak: resident $((tenth / 1024)) MB after session 10, $((last / 1024)) MB after session $sessions (growth ${growth_kb} kB, limit ${limit_mb} MB)"
[ "$growth_kb" -le $((limit_mb * 1024)) ]
