#!/usr/bin/env bash
# The windowed game's figures under Xvfb (Mesa's software OpenGL), each beside its yardstick in the same run:
#   start-up to the first frame (beside an empty SDL2 + OpenGL 3.3 window, benchmarks/empty_window), also
#   with an empty cache folder (the font atlas built, the GL programs compiled, both kept),
#   start-up to the first main-menu frame less the splash's designed length, the longest frame of the
#   splash-to-menu switch, the CPU of an idle main menu, the busy wave's frame time on 4 and 2 cores
#   (beside glxgears on the same cores), resident memory at the menu and in the busy wave (beside the
#   empty window). Every figure is measured REPS times, the programs taking turns, and reported as
#   min / median / max.
# Usage: scripts/bench-window.sh [BUILD_DIR] [REPORT]
#   BASELINE=DIR  also measure the game of another build (DIR/Apps/deadlanes) in the same turns
#   REPS=N        repetitions (default 5)   MENU_SECONDS=S  length of the idle-menu span (default 10)
#   WAVE_FRAMES=N busy-wave frames (default 300)
set -uo pipefail
build=${1:-build/release}
report=${2:-build/bench-window.md}
reps=${REPS:-5}
menu_seconds=${MENU_SECONDS:-10}
wave_frames=${WAVE_FRAMES:-300}
baseline=${BASELINE:-}

case "${1:-}" in -h | --help)
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
    exit 0 ;;
esac

if [ -z "${BENCH_WINDOW_INNER:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "bench-window: xvfb-run is missing (scripts/install-deps.sh)" >&2; exit 77; }
    exec xvfb-run -a -s "-screen 0 1280x720x24" env BENCH_WINDOW_INNER=1 "$0" "$@"
fi

empty="$build/benchmarks/empty_window"
out="$build/bench-window"
mkdir -p "$out" "$(dirname "$report")"
: >"$out/samples.tsv"  # figure <tab> program <tab> value
for program in "$build/Apps/deadlanes" "$empty"; do
    [ -x "$program" ] || { echo "bench-window: $program is missing (build first)" >&2; exit 1; }
done
have_gears=0
command -v glxgears >/dev/null && have_gears=1
export SDL_AUDIODRIVER=dummy vblank_mode=0

games=("after:$build/Apps/deadlanes")
[ -n "$baseline" ] && games+=("before:$baseline/Apps/deadlanes")

record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$out/samples.tsv"; }
json() { grep -o "\"$2\":[-0-9.]*" <<<"$1" | head -1 | cut -d: -f2; }
launch() { DEADLANES_LAUNCH_NS=$(date +%s%N) "$@"; }

# Milliseconds per frame of glxgears on the given cores: the second five-second report.
gears_ms() {
    local line
    line=$(timeout 12 taskset -c "$1" glxgears 2>/dev/null | grep -m2 'frames in' | tail -1)
    awk '{ for (i = 1; i <= NF; ++i) if ($i == "=") { printf "%.3f", 1000 / $(i + 1); exit } }' <<<"$line"
}

for rep in $(seq "$reps"); do
    echo "== round $rep of $reps" >&2
    line=$(launch "$empty" --frames 120)
    record first_frame_s empty_window "$(json "$line" first_frame_seconds)"
    record resident_mb empty_window "$(awk -v k="$(json "$line" resident_kb)" 'BEGIN { printf "%.1f", k / 1024 }')"
    for entry in "${games[@]}"; do
        name=${entry%%:*}; game=${entry#*:}
        line=$(launch "$game" --startup-report 2>/dev/null | grep '^{' | tail -1)
        record first_frame_s "$name" "$(json "$line" first_frame_seconds)"
        record menu_less_splash_s "$name" "$(json "$line" menu_less_splash_seconds)"
        record switch_longest_frame_ms "$name" "$(json "$line" longest_switch_frame_ms)"
        record longest_frame_after_first_ms "$name" "$(json "$line" longest_frame_after_first_ms)"
        record resident_menu_mb "$name" "$(awk -v k="$(json "$line" resident_kb_menu)" 'BEGIN { printf "%.1f", k / 1024 }')"
        # The same start with an empty cache folder: the font atlas is rasterised, the GL programs compiled, both kept.
        cold=$(mktemp -d)
        line=$(XDG_CACHE_HOME=$cold launch "$game" --startup-report 2>/dev/null | grep '^{' | tail -1)
        rm -rf "$cold"
        record first_frame_cold_s "$name" "$(json "$line" first_frame_seconds)"
        line=$("$game" --bench-menu "$menu_seconds" 2>/dev/null | grep '^{' | tail -1)
        record idle_menu_cores "$name" "$(json "$line" idle_menu_cores)"
        record idle_menu_fps "$name" "$(json "$line" idle_menu_fps)"
        record idle_menu_cpu_ms_per_frame "$name" "$(json "$line" cpu_ms_per_frame)"
        for cores in 0-3 0-1; do
            line=$(taskset -c "$cores" "$game" --bench-wave --hidden --bench-frames "$wave_frames" 2>/dev/null)
            record "wave_ms_cores_$cores" "$name" "$(grep -o 'mean [0-9.]* ms' <<<"$line" | head -1 | awk '{print $2}')"
            record "wave_median_ms_cores_$cores" "$name" "$(grep -o 'median [0-9.]* ms' <<<"$line" | head -1 | awk '{print $2}')"
            [ "$cores" = 0-3 ] && record resident_wave_mb "$name" \
                "$(grep -o 'resident [0-9]* kB' <<<"$line" | awk '{ printf "%.1f", $2 / 1024 }')"
        done
    done
    if [ "$have_gears" = 1 ]; then
        record wave_ms_cores_0-3 glxgears "$(gears_ms 0-3)"
        record wave_ms_cores_0-1 glxgears "$(gears_ms 0-1)"
    fi
done

describe() {
    case "$1" in
        first_frame_s) echo "process start to first frame (s)" ;;
        first_frame_cold_s) echo "same, empty cache folder (fonts rasterised, programs compiled, caches written) (s)" ;;
        menu_less_splash_s) echo "process start to first main-menu frame, less the splash's designed length (s)" ;;
        switch_longest_frame_ms) echo "longest frame of the splash-to-menu switch (ms)" ;;
        longest_frame_after_first_ms) echo "longest frame from the second to the menu's 60th (ms)" ;;
        idle_menu_cores) echo "idle main menu, CPU (cores, every thread)" ;;
        idle_menu_fps) echo "idle main menu, frames shown a second" ;;
        idle_menu_cpu_ms_per_frame) echo "idle main menu, CPU per frame shown (ms)" ;;
        wave_ms_cores_0-3) echo "busy wave, mean frame, 4 cores (taskset -c 0-3) (ms)" ;;
        wave_median_ms_cores_0-3) echo "busy wave, median frame, 4 cores (ms)" ;;
        wave_ms_cores_0-1) echo "busy wave, mean frame, 2 cores (taskset -c 0-1) (ms)" ;;
        wave_median_ms_cores_0-1) echo "busy wave, median frame, 2 cores (ms)" ;;
        resident_mb) echo "resident memory after 120 frames (MB)" ;;
        resident_menu_mb) echo "resident memory at the main menu (MB)" ;;
        resident_wave_mb) echo "resident memory after the busy wave (MB)" ;;
        *) echo "$1" ;;
    esac
}

{
    echo "# Window figures"
    echo
    echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
        "$reps rounds, build \`$build\`${baseline:+, baseline \`$baseline\` (before)}."
    echo
    echo "| figure | program | min | median | max |"
    echo "|---|---|---|---|---|"
    for figure in first_frame_s first_frame_cold_s menu_less_splash_s switch_longest_frame_ms longest_frame_after_first_ms \
        idle_menu_cores idle_menu_fps idle_menu_cpu_ms_per_frame wave_ms_cores_0-3 wave_median_ms_cores_0-3 wave_ms_cores_0-1 wave_median_ms_cores_0-1 \
        resident_mb resident_menu_mb resident_wave_mb; do
        for program in after before empty_window glxgears; do
            values=$(awk -F'\t' -v f="$figure" -v p="$program" '$1 == f && $2 == p && $3 != "" { print $3 }' \
                "$out/samples.tsv" | sort -g)
            [ -z "$values" ] && continue
            n=$(wc -l <<<"$values")
            min=$(head -1 <<<"$values"); max=$(tail -1 <<<"$values")
            median=$(sed -n "$(( (n + 1) / 2 ))p" <<<"$values")
            echo "| $(describe "$figure") | $program | $min | $median | $max |"
        done
    done
    echo
    echo "Samples: \`$out/samples.tsv\`. Command: \`${BASELINE:+BASELINE=$baseline }REPS=$reps scripts/bench-window.sh $build\`."
} >"$report"
cat "$report"
