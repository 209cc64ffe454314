#!/usr/bin/env bash
# Runs the benchmarks and writes a short report (default build/bench-report.md):
#   simulation cost per frame with 20, 100 and 300 zombies, profile save and load, start-up to the first
#   main-menu frame, peak memory of a session, and the rendered frame time of a busy wave under Xvfb.
# Usage: scripts/run-benchmarks.sh BUILD_DIR [REPORT]
set -uo pipefail
build=${1:-build/release}
report=${2:-build/bench-report.md}
out="$build/bench"
mkdir -p "$out" "$(dirname "$report")"
autoplay="$build/Apps/deadlanes-autoplay"
game="$build/Apps/deadlanes"

run_bench() {  # name -> CSV lines "name,iterations,real_time,cpu_time,time_unit,..." in $out/name.csv
    local name=$1; shift
    echo "== $name" >&2
    "$build/benchmarks/$name" --benchmark_format=csv "$@" 2>"$out/$name.log" | grep -v '^\[' >"$out/$name.csv"
}

# Microseconds of CPU per iteration of one benchmark row (the row's name starts with $2).
cpu_us() {
    awk -F, -v row="$2" 'index($1, "\"" row) == 1 || index($1, row) == 1 {
        t = $4; u = $5; gsub(/"/, "", u)
        if (u == "ns") t /= 1000; else if (u == "ms") t *= 1000; else if (u == "s") t *= 1000000
        printf "%.1f", t; exit }' "$out/$1.csv"
}

run_bench simulation_bench
run_bench profile_store_bench
run_bench frame_loop_bench
label=$(grep -o 'code-built battlefield[^"]*\|game scenes' "$out/simulation_bench.csv" | head -1)
sim20=$(cpu_us simulation_bench "BM_SimulationFrame/20")
sim100=$(cpu_us simulation_bench "BM_SimulationFrame/100")
sim300=$(cpu_us simulation_bench "BM_SimulationFrame/300")
save=$(cpu_us profile_store_bench BM_ProfileSave)
save_wall=$(awk -F, 'index($1, "BM_ProfileSave") {print $3; exit}' "$out/profile_store_bench.csv")
load=$(cpu_us profile_store_bench BM_ProfileLoad)

echo "== start-up" >&2
startup_runs=10
startup_best=""; startup_menu="false"
for _ in $(seq $startup_runs); do
    begin=$(date +%s%N)
    line=$("$autoplay" --until-menu 2>/dev/null | tail -1)
    end=$(date +%s%N)
    ms=$(( (end - begin) / 1000000 ))
    if [ -z "$startup_best" ] || [ "$ms" -lt "$startup_best" ]; then startup_best=$ms; fi
    case "$line" in *'"main_menu_shown":true'*) startup_menu="true" ;; esac
done

echo "== session memory" >&2
session=$("$autoplay" --strategy competent --seed 1 --sessions 1 2>/dev/null | tail -1)
peak_kb=$(grep -o '"peak_memory_kb":[0-9]*' <<<"$session" | cut -d: -f2)
session_end=$(grep -o '"end":"[^"]*"' <<<"$session" | cut -d\" -f4)

echo "== rendered frame" >&2
render_line="skipped: \`deadlanes\` has no \`--bench-wave\` option yet (busy wave at 1280x720)"
# The game lists its options in its usage text, printed for an unknown option.
usage=$("$game" --list-options 2>&1)  # exits non-zero: read its text, not its status
if grep -q -- '\[--bench-wave' <<<"$usage"; then
    render_line=$(xvfb-run -a -s "-screen 0 1280x720x24" "$game" --bench-wave --hidden 2>/dev/null | grep -m1 'frame time')
elif [ -x "$game" ] && command -v xvfb-run >/dev/null; then
    demo=$(xvfb-run -a -s "-screen 0 1280x720x24" "$game" --bench-demo --hidden 2>/dev/null | grep -m1 'demo frame time')
    [ -n "$demo" ] && render_line="$render_line; for reference, the engine's demo scene: $demo"
fi

render_ms=$(grep -o 'mean [0-9.]* ms' <<<"$render_line" | head -1 | awk '{print $2}')
[[ "$render_line" == skipped* ]] && render_ms=""

pct() { awk -v us="$1" 'BEGIN { if (us == "") print "n/a"; else printf "%.2f %%", us / 16666.7 * 100 }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { if (v == "") print "n/a"; else print (v + 0 <= limit + 0) ? "met" : "NOT met" }'; }
growth=$(awk -v a="$sim20" -v b="$sim300" 'BEGIN { if (a == "" || b == "" || a == 0) print "n/a"; else printf "%.1fx the time for 15x the zombies", b / a }')

{
    echo "# Benchmark report"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, build \`$build\`."
    echo
    echo "| Figure | Value | Target | |"
    echo "|---|---|---|---|"
    echo "| Simulation frame, 20 zombies | ${sim20:-n/a} us CPU ($(pct "$sim20") of a 60 Hz frame) | under 1 % | $(verdict "$sim20" 166.7) |"
    echo "| Simulation frame, 100 zombies | ${sim100:-n/a} us CPU ($(pct "$sim100")) | | |"
    echo "| Simulation frame, 300 zombies | ${sim300:-n/a} us CPU ($(pct "$sim300")) | under 10 % | $(verdict "$sim300" 1666.7) |"
    echo "| Growth 20 to 300 zombies | $growth | at most linear (15x) | |"
    echo "| Profile save | ${save:-n/a} us CPU, ${save_wall:-n/a} us wall (flushes to disk) | | |"
    echo "| Profile load | ${load:-n/a} us CPU | | |"
    echo "| Start-up to first main-menu frame (best of $startup_runs, whole process) | ${startup_best} ms; menu shown: $startup_menu | 300 ms | $( [ "$startup_menu" = true ] && verdict "$startup_best" 300 || echo "n/a (no menu in the scenes yet)") |"
    echo "| Peak memory of one competent session | $(( ${peak_kb:-0} / 1024 )) MB (session end: ${session_end:-none}) | under 150 MB | $( [ "$session_end" = game_over ] && verdict "$(( ${peak_kb:-0} / 1024 ))" 150 || echo "n/a (no session played)") |"
    echo "| Rendered frame, busy wave, 1280x720, Xvfb | $render_line | 60 fps | $(verdict "$render_ms" 16.7) |"
    echo
    echo "Simulation measured on: ${label:-unknown}. Raw figures: \`$out/*.csv\`."
} >"$report"
cat "$report"
