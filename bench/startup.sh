#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# usage: bench/startup.sh [-n RUNS] [BUILD_DIR]
#
# Start-up time of welmora: RUNS times (default 5), under one Xvfb at
# 1366x768, the time from launching the binary until its "WelmoraPlus" window
# is mapped; the window is then closed as a window manager would close it.
# Prints every run and the median, in milliseconds.
#
# BUILD_DIR (default: build) must hold welmora and the helpers built with the
# tests, tests/e2e/xwaitwin and tests/e2e/xclose. xwaitwin listens for the
# window's MapNotify instead of polling, so the figure is not rounded up to a
# polling period nor slowed by a poller competing for the CPU.
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly SCREEN=1366x768
readonly WINDOW_TIMEOUT_MS=20000
readonly EXIT_WAIT_TENTHS=100

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")

runs=5
while getopts 'n:h' option; do
    case $option in
        n) runs=$OPTARG ;;
        *) sed -n '2,2s/^# //p' "$0" >&2; exit 2 ;;
    esac
done
shift $(( OPTIND - 1 ))
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number" >&2; exit 2; }
build=${1:-$repo/build}

program=$build/welmora
xwaitwin=$build/tests/e2e/xwaitwin
xclose=$build/tests/e2e/xclose
for file in "$program" "$xwaitwin" "$xclose"; do
    [[ -x $file ]] || { echo "missing $file: build first (cmake --build $build)" >&2; exit 1; }
done
for tool in Xvfb xauth xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (make deps)" >&2; exit 1; }
done

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-bench.XXXXXX")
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
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

die() {
    echo "startup.sh: $*" >&2
    exit 1
}

# $EPOCHREALTIME in microseconds; the separator follows the locale.
now_us() {
    local t=$EPOCHREALTIME
    echo "${t/[.,]/}"
}

start_private_xvfb "$SCREEN" "$workdir" || die "no X server"
export QT_QPA_PLATFORM=xcb

echo "welmora start-up, $runs runs, Xvfb $SCREEN on $DISPLAY: launch until '$TITLE' is mapped"
times_us=()
for (( run = 1; run <= runs; ++run )); do
    # The waiter listens before the program starts, so no map can be missed.
    # Xvfb resets itself when the previous run's program, its last client,
    # has left, and a reset drops a connection still being set up: a waiter
    # that cannot open the display is simply started again.
    for (( tries = 1; tries <= 5; ++tries )); do
        "$xwaitwin" "$TITLE" "$WINDOW_TIMEOUT_MS" >"$workdir/waiter.out" 2>"$workdir/waiter.err" &
        waiter_pid=$!
        for (( i = 0; i < 100; ++i )); do
            [[ $(head -n1 "$workdir/waiter.out") == ready ]] && break
            alive "$waiter_pid" || break
            sleep 0.01
        done
        [[ $(head -n1 "$workdir/waiter.out") == ready ]] && break
        rc=0
        wait "$waiter_pid" || rc=$?
        waiter_pid=
        (( rc == 2 )) || die "xwaitwin did not get ready: $(cat "$workdir/waiter.err")"
        sleep 0.1
    done
    [[ $(head -n1 "$workdir/waiter.out") == ready ]] || die "xwaitwin cannot connect: $(cat "$workdir/waiter.err")"

    started=$(now_us)
    "$program" >"$workdir/program.log" 2>&1 &
    app_pid=$!

    waiter_rc=0
    wait "$waiter_pid" || waiter_rc=$?
    waiter_pid=
    (( waiter_rc == 0 )) || die "run $run: $(cat "$workdir/waiter.err"); program output: $(tail -n 5 "$workdir/program.log")"
    read -r window shown < <(sed -n 2p "$workdir/waiter.out")
    elapsed=$(( shown - started ))
    times_us+=("$elapsed")
    printf 'run %d: %d.%d ms\n' "$run" $(( elapsed / 1000 )) $(( elapsed % 1000 / 100 ))

    "$xclose" "$window" || die "run $run: could not close window $window"
    for (( i = 0; i < EXIT_WAIT_TENTHS; ++i )); do
        alive "$app_pid" || break
        sleep 0.1
    done
    alive "$app_pid" && die "run $run: the program did not end after its window was closed"
    rc=0
    wait "$app_pid" || rc=$?
    app_pid=
    (( rc == 0 )) || echo "run $run: note: the program exited with code $rc" >&2
done

mapfile -t sorted < <(printf '%s\n' "${times_us[@]}" | sort -n)
count=${#sorted[@]}
if (( count % 2 )); then
    median=${sorted[count / 2]}
else
    median=$(( (sorted[count / 2 - 1] + sorted[count / 2]) / 2 ))
fi
printf 'median: %d.%d ms (min %d.%d, max %d.%d)\n' \
    $(( median / 1000 )) $(( median % 1000 / 100 )) \
    $(( sorted[0] / 1000 )) $(( sorted[0] % 1000 / 100 )) \
    $(( sorted[count - 1] / 1000 )) $(( sorted[count - 1] % 1000 / 100 ))
