#!/bin/sh
# Runs the micro benchmarks and three ten-minute simulator runs, and writes
# the performance report (markdown) with the machine, the figures and the
# commands that reproduce them.
#
#   bench/sim/write-performance-report.sh [BUILD_DIR] [REPORT]
#
# BUILD_DIR defaults to build, REPORT to docs/performance.md. MINUTES (the
# simulated minutes of each run, default 10) and SEED (default 1) may be set
# in the environment. Needs only a POSIX shell, awk and the two programs.
set -eu

build=${1:-build}
report=${2:-docs/performance.md}
minutes=${MINUTES:-10}
seed=${SEED:-1}
bench="$build/bin/orvane-bench"
sim="$build/bin/orvane-sim"

for program in "$bench" "$sim"; do
    if [ ! -x "$program" ]; then
        echo "write-performance-report: $program is not built" >&2
        exit 2
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# A field of orvane-sim's summary (one "key": value per line).
field() {
    awk -v key="\"$2\":" '$1 == key { v = $2; sub(/,$/, "", v); gsub(/"/, "", v); print v; exit }' "$1"
}
# Seconds as milliseconds with three decimals.
ms() { awk -v s="$1" 'BEGIN { printf "%.3f", s * 1000 }'; }
fixed() { awk -v v="$1" -v d="$2" 'BEGIN { printf "%.*f", d, v }'; }

echo "benchmarks..." >&2
"$bench" --benchmark_min_time=0.5 >"$work/bench.txt" 2>&1

runs="1 3 6"
for balls in $runs; do
    echo "orvane-sim, $minutes minutes, $balls ball(s)..." >&2
    if [ "$balls" = 1 ]; then
        "$sim" --minutes "$minutes" --seed "$seed" >"$work/sim-$balls.json"
    else
        "$sim" --minutes "$minutes" --seed "$seed" --balls "$balls" >"$work/sim-$balls.json"
    fi
done

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
cores=$(nproc)
load=$(cut -d' ' -f1-3 /proc/loadavg)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)

{
    echo "# Performance"
    echo
    echo "Written by \`make bench\` (bench/sim/write-performance-report.sh) on $(date -u '+%Y-%m-%d %H:%M UTC'),"
    echo "commit $commit."
    echo
    echo "## Machine"
    echo
    echo "| | |"
    echo "|---|---|"
    echo "| CPU | $cpu |"
    echo "| cores (nproc) | $cores |"
    echo "| kernel | $(uname -sr) |"
    echo "| load average when the report began | $load |"
    echo
    echo "The machine is shared: the load average says how much else ran. Frame times are wall-clock"
    echo "times of \`Runtime::Step\`; CPU seconds are the process's own."
    echo
    echo "## Play simulator"
    echo
    echo "\`orvane-sim --minutes $minutes --seed $seed\` on the full board \"OrvaneBoard\", headless, 30 frames"
    echo "a second; with \`--balls N\` the simulator keeps N balls in play (forced multiball)."
    echo
    echo "| figure | target | 1 ball (the game's own flow) | 3 balls | 6 balls |"
    echo "|---|---|---|---|---|"
    row() {
        label=$1; target=$2; shift 2
        line="| $label | $target |"
        for balls in $runs; do line="$line $("$@" "$work/sim-$balls.json") |"; done
        echo "$line"
    }
    f() { field "$2" "$1"; }
    speed() { fixed "$(field "$1" sim_seconds_per_cpu_second)" 0; }
    p50() { ms "$(field "$1" frame_seconds_p50)"; }
    p99() { ms "$(field "$1" frame_seconds_p99)"; }
    rss() { fixed "$(field "$1" peak_rss_mb)" 1; }
    peak() { fixed "$(field "$1" peak_ball_speed)" 2; }
    meanballs() { fixed "$(field "$1" mean_balls_in_play)" 2; }
    still() { fixed "$(field "$1" seconds_all_balls_still)" 0; }
    inplay() { fixed "$(field "$1" seconds_with_ball_in_play)" 0; }
    steps() { echo "$(field "$1" frames) / $(field "$1" fixed_steps)"; }
    servedlost() { echo "$(field "$1" balls_served) / $(field "$1" balls_lost)"; }
    row "simulated seconds per CPU second" "≥ 300 with 3 balls" speed
    row "frame time, median (ms)" "" p50
    row "frame time, 99th percentile (ms)" "< 1 ms with 6 balls" p99
    row "peak memory (MB, VmHWM)" "< 150" rss
    row "balls escaped" "0" f balls_escaped
    row "peak ball speed (limit $(fixed "$(field "$work/sim-1.json" ball_speed_limit)" 0))" "≤ limit" peak
    row "physics steps over the speed limit" "0" f steps_over_speed_limit
    row "frames / physics steps" "" steps
    row "seconds with a ball in play" "" inplay
    row "mean balls in play" "" meanballs
    row "seconds with every ball at rest" "" still
    row "balls served / lost" "" servedlost
    row "balls served off the table" "" f balls_never_on_table
    row "games" "" f games
    row "score" "" f score
    row "engine log errors" "" f log_errors
    row "settings database intact" "" f settings_ok
    echo
    echo "## Micro benchmarks"
    echo
    echo "\`orvane-bench --benchmark_min_time=0.5\`:"
    echo
    echo '```'
    cat "$work/bench.txt"
    echo '```'
    echo
    echo "- BM_BoardPhysicsStep/N: one 0.02 s physics step of the real board with N balls in play (bodies"
    echo "  pushed, the Box2D step, bodies pulled, contacts handed to the game)."
    echo "- BM_BoardFrame/N: one 1/30 s frame of the real board scene with N balls in play."
    echo "- BM_Tweens: a frame of 10,000 live tweens. BM_Mixer/voices/channels: mixing 512 frames."
    echo "- BM_SettingsFlush/N: the end-of-frame write of N changed settings; BM_SettingsFlushUnchanged: a"
    echo "  frame that changed nothing."
    echo "- BM_BallTunneling: passed_through must be 0."
    echo
    echo "The board benchmarks time only the step or frame itself (manual time), so their CPU column also"
    echo "counts the untimed frames in between and is not a figure. The library warning about a DEBUG build"
    echo "refers to Debian's libbenchmark package, not to our code (RelWithDebInfo)."
    echo
    echo "## Reading the simulator figures"
    echo
    echo "- A ball escapes when, free (not held kinematic by the game), it is found more than one unit"
    echo "  beyond the table's ±7.8 × ±13.7 after having been on the table. A ball served outside the table"
    echo "  and lost before it came on is counted apart ("balls served off the table")."
    echo "- "Seconds with every ball at rest" counts frames in which every free ball moved slower than"
    echo "  0.05 units per second: balls stuck on the table. Such frames are cheap, so a large value makes"
    echo "  the throughput figures look better than play with moving balls would."
    echo "- CPU seconds count from the first frame: building the scene (the sound synthesis of the first"
    echo "  load) is not play."
    echo
    echo "## Reliability runs"
    echo
    echo "Under the sanitiser build (\`make sanitize\` builds it into build-asan):"
    echo
    echo '```sh'
    echo "build-asan/bin/orvane-sim --minutes 2 --seed 1            # the CI run"
    echo "build-asan/bin/orvane-sim --minutes 60 --soak --seed 1    # the soak: exit 1 on an escaped ball"
    echo "                                                          # or a settings database not intact"
    echo '```'
    echo
    echo "## Reproduce"
    echo
    echo '```sh'
    echo "make bench                                   # builds, then runs this script"
    echo "bench/sim/write-performance-report.sh build docs/performance.md"
    echo "build/bin/orvane-bench --benchmark_filter=Board"
    echo "build/bin/orvane-sim --minutes $minutes --seed $seed"
    echo "build/bin/orvane-sim --minutes $minutes --seed $seed --balls 3"
    echo "build/bin/orvane-sim --minutes $minutes --seed $seed --balls 6"
    echo '```'
    echo
    echo "The same seed gives the same run: every field of the summary but cpu_seconds,"
    echo "sim_seconds_per_cpu_second, peak_rss_mb and the frame times is the same from run to run."
} >"$work/report.md"

mkdir -p "$(dirname "$report")"
mv "$work/report.md" "$report"
echo "wrote $report" >&2
