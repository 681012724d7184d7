#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# usage: bench/compare_startup.sh [-n RUNS] [-s] [BUILD_DIR]
#
# Welmora against the floor (bench/floor: the least a Qt Widgets program with
# a window like Welmora's does), side by side under one Xvfb at 1366x768,
# alternating the two programs, RUNS runs each (default 10):
# Welmora runs with a settings file of kept options and, where
# WELMORA_BENCH_JOURNAL names one, that journal (bench_journal fills one
# with 1,000,000 exercises), which it opens after the first paint.
#   start-up  from launching the binary until its window is mapped and
#             painted: the last change to the window's contents after which
#             it stays still for 300 ms (for Welmora, the first exercise
#             drawn); goal Welmora / floor <= 1.10
#   memory    resident set (VmRSS) 1.5 s after launch, the sound module
#             loaded by then; goal Welmora <= the floor + 8 MiB (the ratio
#             Welmora / floor is printed beside it)
# and, for reference, the time to the map alone and the CPU time the process
# has used 1.5 s after launch (its threads' run time from
# /proc/PID/task/*/schedstat), which a busy machine disturbs much less than
# the wall-clock figures.
# Prints every run, the medians, and each figure beside its goal.
#
# A desktop has a sound server, and Welmora's sound layer talks to it from
# the start: so both programs run with a PulseAudio server of their own (a
# null sink, as in the sound tests). -s runs them with none instead.
#
# BUILD_DIR (default: build) must hold welmora, bench/floor/welmora_floor,
# bench/floor/xwaitpaint and tests/e2e/xclose. xwaitpaint learns of the map
# and of every paint from the X server itself (DAMAGE events), so neither
# program is slowed by a poller or by screenshots, and both are timed alike.
set -euo pipefail

readonly SCREEN=1366x768
readonly WINDOW_TIMEOUT_MS=20000
readonly QUIET_MS=300
readonly RSS_AFTER_US=1500000
readonly EXIT_WAIT_TENTHS=100
# A busy machine can keep the waiter from connecting for seconds.
readonly READY_WAIT_TENTHS=100
readonly RATIO_GOAL=1.10
readonly RSS_GOAL_KIB=$(( 8 * 1024 ))

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")

runs=10
sound_server=yes
while getopts 'n:sh' option; do
    case $option in
        n) runs=$OPTARG ;;
        s) sound_server=no ;;
        *) sed -n '2,2s/^# //p' "$0" >&2; exit 2 ;;
    esac
done
shift $(( OPTIND - 1 ))
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }
build=${1:-$repo/build}

welmora=$build/welmora
floor=$build/bench/floor/welmora_floor
xwaitpaint=$build/bench/floor/xwaitpaint
xclose=$build/tests/e2e/xclose
for file in "$welmora" "$floor" "$xwaitpaint" "$xclose"; do
    [[ -x $file ]] || { echo "missing $file: build first (make build)" >&2; exit 1; }
done
tools=(Xvfb xauth xwininfo)
[[ $sound_server == yes ]] && tools+=(pulseaudio pactl)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (make deps)" >&2; exit 1; }
done

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-compare.XXXXXX")
XVFB_PID=
app_pid=
waiter_pid=

# shellcheck source=../tests/e2e/xserver.sh
source "$repo/tests/e2e/xserver.sh"

cleanup() {
    local rc=$?
    set +e
    stop_process "$waiter_pid"
    stop_process "$app_pid"
    stop_process "$XVFB_PID"
    [[ $sound_server == yes ]] && pulse_stop
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

die() {
    echo "compare_startup.sh: $*" >&2
    exit 1
}

# $EPOCHREALTIME in microseconds; the separator follows the locale.
now_us() {
    local t=$EPOCHREALTIME
    echo "${t/[.,]/}"
}

start_private_xvfb "$SCREEN" "$workdir" || die "no X server"
export QT_QPA_PLATFORM=xcb
if [[ $sound_server == yes ]]; then
    source "$repo/tests/sound/pulse.sh"
    pulse_start || die "no PulseAudio server"
else
    # No server to find, and none to start on demand.
    export XDG_RUNTIME_DIR=$workdir/runtime PULSE_SERVER=unix:$workdir/no-such-socket
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# Welmora starts on options kept by an earlier run, as it does once a user
# has pressed OK: its settings file holds every option (the floor has none
# to read).
export XDG_CONFIG_HOME=$workdir/config XDG_CONFIG_DIRS=$workdir/no-administrator
mkdir -p "$XDG_CONFIG_HOME/Welmora"
cat >"$XDG_CONFIG_HOME/Welmora/welmora.conf" <<'SETTINGS'
[General]
AllDifferent=true
Arrangement=Linia
Blocks=4
Colour=Czarny
EqualsSign="="
LargestNumber=6
MarkTheAnswerRed=true
PlusSign=+
Reward=okrzyk 'tryumfu'
Shapes=Kółka
ShowDigits=true
SoundEffect=true
TryAgain=true
TypeTheAnswer=true
Zero=true
SETTINGS
export XDG_DATA_HOME=$workdir/data
mkdir -p "$XDG_DATA_HOME/Welmora"
if [[ -n ${WELMORA_BENCH_JOURNAL:-} ]]; then
    # A copy: a run must not change the journal the next one starts with.
    # With the mark of the program that closed it last (bench_journal), as
    # on a family's computer: a journal copied in without it is looked into
    # once the first exercise shows.
    cp -p "$WELMORA_BENCH_JOURNAL" "$XDG_DATA_HOME/Welmora/journal.sqlite"
    if [[ -f $WELMORA_BENCH_JOURNAL-seen ]]; then
        cp -p "$WELMORA_BENCH_JOURNAL-seen" "$XDG_DATA_HOME/Welmora/journal.sqlite-seen"
    fi
    echo "Welmora starts with the journal $WELMORA_BENCH_JOURNAL ($(du -h "$WELMORA_BENCH_JOURNAL" | cut -f1))"
fi

# measure PROGRAM TITLE: one run. Sets START_US (launch to painted), MAP_US
# (launch to mapped), RSS_KIB and CPU_US (1.5 s after launch).
measure() {
    local program=$1 title=$2 started line window mapped painted events rss_line tries rc
    # Xvfb resets itself when the previous program, its last client, has
    # left, and a reset drops a connection still being set up: xwaitpaint
    # then cannot open the display and is simply started again.
    for (( tries = 1; tries <= 5; ++tries )); do
        "$xwaitpaint" "$title" "$WINDOW_TIMEOUT_MS" "$QUIET_MS" >"$workdir/waiter.out" 2>"$workdir/waiter.err" &
        waiter_pid=$!
        for (( i = 0; i < READY_WAIT_TENTHS * 10; ++i )); do
            [[ $(head -n1 "$workdir/waiter.out") == ready ]] && break
            alive "$waiter_pid" || break
            sleep 0.01
        done
        [[ $(head -n1 "$workdir/waiter.out") == ready ]] && break
        if alive "$waiter_pid"; then
            # Still not connected after all that time (a stalled machine):
            # it is started again rather than left to wait for a window
            # that will never come.
            stop_process "$waiter_pid"
            waiter_pid=
            continue
        fi
        rc=0
        wait "$waiter_pid" || rc=$?
        waiter_pid=
        (( rc == 2 )) || die "xwaitpaint did not get ready: $(cat "$workdir/waiter.err")"
        sleep 0.1
    done
    [[ $(head -n1 "$workdir/waiter.out") == ready ]] || die "xwaitpaint cannot connect: $(cat "$workdir/waiter.err")"

    started=$(now_us)
    "$program" >"$workdir/program.log" 2>&1 &
    app_pid=$!

    local waiter_rc=0
    wait "$waiter_pid" || waiter_rc=$?
    waiter_pid=
    (( waiter_rc == 0 )) || die "$title: $(cat "$workdir/waiter.err"); program output: $(tail -n 5 "$workdir/program.log")"
    read -r window mapped painted events < <(sed -n 2p "$workdir/waiter.out")
    START_US=$(( painted - started ))
    MAP_US=$(( mapped - started ))

    # The resident set once start-up is long over, at the same moment for both.
    local wait_us=$(( started + RSS_AFTER_US - $(now_us) ))
    (( wait_us > 0 )) && sleep "$(printf '%d.%06d' $(( wait_us / 1000000 )) $(( wait_us % 1000000 )))"
    rss_line=$(grep '^VmRSS:' "/proc/$app_pid/status") || die "$title: no /proc/$app_pid/status"
    RSS_KIB=$(awk '{ print $2 }' <<<"$rss_line")
    CPU_US=$(cat "/proc/$app_pid/task/"*/schedstat | awk '{ ns += $1 } END { printf "%d", ns / 1000 }')

    "$xclose" "$window" || die "$title: could not close window $window"
    for (( i = 0; i < EXIT_WAIT_TENTHS; ++i )); do
        alive "$app_pid" || break
        sleep 0.1
    done
    alive "$app_pid" && die "$title: the program did not end after its window was closed"
    local rc=0
    wait "$app_pid" || rc=$?
    app_pid=
    (( rc == 0 )) || echo "$title: note: the program exited with code $rc" >&2
}

ms() {
    printf '%d.%d' $(( $1 / 1000 )) $(( $1 % 1000 / 100 ))
}

median() {
    sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2) }'
}

echo "Welmora against the Qt floor, $runs runs each, alternating, Xvfb $SCREEN on $DISPLAY," \
     "sound server: $sound_server"
w_start=() w_map=() w_rss=() w_cpu=() f_start=() f_map=() f_rss=() f_cpu=()
for (( run = 1; run <= runs; ++run )); do
    # Each program goes first in every other round, so neither always
    # follows the other.
    order=(welmora floor)
    (( run % 2 )) || order=(floor welmora)
    for who in "${order[@]}"; do
        if [[ $who == welmora ]]; then
            measure "$welmora" WelmoraPlus
            w_start+=("$START_US") w_map+=("$MAP_US") w_rss+=("$RSS_KIB") w_cpu+=("$CPU_US")
        else
            measure "$floor" WelmoraFloor
            f_start+=("$START_US") f_map+=("$MAP_US") f_rss+=("$RSS_KIB") f_cpu+=("$CPU_US")
        fi
        printf 'run %2d %-8s mapped %6s ms, painted %6s ms, VmRSS %6d KiB, CPU %6s ms\n' \
            "$run" "$who" "$(ms "$MAP_US")" "$(ms "$START_US")" "$RSS_KIB" "$(ms "$CPU_US")"
    done
done

w_start_med=$(printf '%s\n' "${w_start[@]}" | median)
f_start_med=$(printf '%s\n' "${f_start[@]}" | median)
w_map_med=$(printf '%s\n' "${w_map[@]}" | median)
f_map_med=$(printf '%s\n' "${f_map[@]}" | median)
w_rss_med=$(printf '%s\n' "${w_rss[@]}" | median)
f_rss_med=$(printf '%s\n' "${f_rss[@]}" | median)
w_cpu_med=$(printf '%s\n' "${w_cpu[@]}" | median)
f_cpu_med=$(printf '%s\n' "${f_cpu[@]}" | median)

ratio=$(awk -v w="$w_start_med" -v f="$f_start_med" 'BEGIN { printf "%.2f", w / f }')
map_ratio=$(awk -v w="$w_map_med" -v f="$f_map_med" 'BEGIN { printf "%.2f", w / f }')
cpu_ratio=$(awk -v w="$w_cpu_med" -v f="$f_cpu_med" 'BEGIN { printf "%.2f", w / f }')
rss_diff=$(( w_rss_med - f_rss_med ))
rss_ratio=$(awk -v w="$w_rss_med" -v f="$f_rss_med" 'BEGIN { printf "%.2f", w / f }')
verdict() { if "$@"; then echo "goal met"; else echo "GOAL MISSED"; fi; }
ratio_ok() { awk -v r="$ratio" -v g="$RATIO_GOAL" 'BEGIN { exit !(r <= g) }'; }

echo
echo "medians of $runs runs:"
printf '  start-up to painted: welmora %s ms, floor %s ms\n' "$(ms "$w_start_med")" "$(ms "$f_start_med")"
printf '  start-up to mapped:  welmora %s ms, floor %s ms (ratio %s, for reference)\n' \
    "$(ms "$w_map_med")" "$(ms "$f_map_med")" "$map_ratio"
printf '  CPU time in 1.5 s:   welmora %s ms, floor %s ms (ratio %s, for reference)\n' \
    "$(ms "$w_cpu_med")" "$(ms "$f_cpu_med")" "$cpu_ratio"
printf '  VmRSS after 1.5 s:   welmora %d KiB, floor %d KiB\n' "$w_rss_med" "$f_rss_med"
printf 'start-up welmora/floor: %s (goal <= %s): %s\n' "$ratio" "$RATIO_GOAL" "$(verdict ratio_ok)"
printf 'memory welmora - floor: %s MiB, welmora/floor %s (goal <= floor + %d MiB): %s\n' \
    "$(awk -v d="$rss_diff" 'BEGIN { printf "%.1f", d / 1024 }')" "$rss_ratio" \
    $(( RSS_GOAL_KIB / 1024 )) "$(verdict test "$rss_diff" -le "$RSS_GOAL_KIB")"
