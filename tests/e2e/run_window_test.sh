#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts welmora in a private Xvfb of the given screen size and checks its main
# window from the outside: title, size, position; then closes it the way a
# window manager's close button does and expects a clean exit.
#
# usage: run_window_test.sh WELMORA_BINARY XCLOSE SCREEN_WxH EXPECTED_WINDOW_WxH
#   e.g. run_window_test.sh build/welmora build/tests/e2e/xclose 1366x768 1155x699
#
# Leaves <test name>.png (the whole screen with the window on it) and
# <test name>.log (the program's output) in the working directory.
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly WINDOW_WAIT_S=15   # for the window to show
readonly SETTLE_S=2         # for the geometry to reach its final value
readonly EXIT_WAIT_S=10     # for the program to end after the close

usage() {
    echo "usage: $0 WELMORA_BINARY XCLOSE SCREEN_WxH EXPECTED_WINDOW_WxH" >&2
    exit 2
}

[[ $# -eq 4 ]] || usage
program=$1
xclose=$2
screen=$3
expected=$4
[[ $screen =~ ^([0-9]+)x([0-9]+)$ ]] || usage
screen_w=${BASH_REMATCH[1]}
screen_h=${BASH_REMATCH[2]}
[[ $expected =~ ^([0-9]+)x([0-9]+)$ ]] || usage
expected_w=${BASH_REMATCH[1]}
expected_h=${BASH_REMATCH[2]}
expected_x=$(( (screen_w - expected_w) / 2 ))
expected_y=1

name=e2e_window_${screen}
screenshot=$PWD/$name.png
program_log=$PWD/$name.log

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-e2e.XXXXXX")
xvfb_pid=
app_pid=

fail() {
    echo "FAIL [$name]: $*" >&2
    if [[ -s $program_log ]]; then
        echo "--- program output ($program_log) ---" >&2
        tail -n 40 "$program_log" >&2
    fi
    if [[ -s $workdir/xvfb.log ]]; then
        echo "--- Xvfb output ---" >&2
        tail -n 20 "$workdir/xvfb.log" >&2
    fi
    exit 1
}

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

deadline_in() {
    echo $(( $(now_ms) + $1 * 1000 ))
}

before() {
    (( $(now_ms) < $1 ))
}

cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

missing=$(missing_tool Xvfb xauth xdotool xwininfo import) || fail "$missing is not installed (make deps)"
[[ -x $program ]] || fail "no program at $program"
[[ -x $xclose ]] || fail "no xclose helper at $xclose"

# --- a private X server ------------------------------------------------------
if ! start_private_xvfb "${screen_w}x${screen_h}" "$workdir"; then
    xvfb_pid=$XVFB_PID
    fail "no X server"
fi
xvfb_pid=$XVFB_PID

root_info=$(xwininfo -root)
root_w=$(awk '/^ *Width:/ { print $2 }' <<<"$root_info")
root_h=$(awk '/^ *Height:/ { print $2 }' <<<"$root_info")
[[ $root_w == "$screen_w" && $root_h == "$screen_h" ]] \
    || fail "Xvfb screen is ${root_w}x${root_h}, wanted ${screen_w}x${screen_h}"

# --- the program -------------------------------------------------------------
# Only the X platform makes this test mean anything, whatever ctest inherited.
export QT_QPA_PLATFORM=xcb
echo "Starting $program on $DISPLAY (${screen_w}x${screen_h})"
"$program" >"$program_log" 2>&1 &
app_pid=$!

# xdotool's --sync never gives up, so poll with a deadline instead.
window=
deadline=$(deadline_in "$WINDOW_WAIT_S")
while before "$deadline"; do
    ids=$(xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null || true)
    if [[ -n $ids ]]; then
        (( $(wc -l <<<"$ids") == 1 )) || fail "more than one visible '$TITLE' window: $(tr '\n' ' ' <<<"$ids")"
        window=$ids
        break
    fi
    if ! alive "$app_pid"; then
        rc=0; wait "$app_pid" || rc=$?; app_pid=
        fail "the program ended (exit code $rc) before showing a '$TITLE' window"
    fi
    sleep 0.1
done
[[ -n $window ]] || fail "no visible window titled '$TITLE' within $WINDOW_WAIT_S s"

# xdotool matches titles ignoring case; the title must be exactly this.
info=$(xwininfo -id "$window") || fail "xwininfo cannot read window $window"
title_line=$(head -n 3 <<<"$info" | grep 'Window id:' || true)
[[ $title_line == *"\"$TITLE\"" ]] || fail "window $window is not titled exactly '$TITLE': $title_line"

read_geometry() {
    info=$(xwininfo -id "$window") || fail "xwininfo cannot read window $window"
    win_x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    win_w=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    win_h=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# The window may be mapped a moment before its final move lands; give it a
# short bounded time, then judge whatever geometry it has.
deadline=$(deadline_in "$SETTLE_S")
while :; do
    read_geometry
    [[ $win_w == "$expected_w" && $win_h == "$expected_h" \
       && $win_x == "$expected_x" && $win_y == "$expected_y" ]] && break
    before "$deadline" || break
    sleep 0.1
done
echo "Window $window: ${win_w}x${win_h} at ($win_x, $win_y)"

if import -window root "$screenshot" 2>"$workdir/import.log"; then
    echo "Screenshot: $screenshot"
else
    echo "warning: no screenshot: $(cat "$workdir/import.log")" >&2
fi

problems=()
[[ $win_w == "$expected_w" ]] || problems+=("width $win_w, expected $expected_w")
[[ $win_h == "$expected_h" ]] || problems+=("height $win_h, expected $expected_h")
[[ $win_x == "$expected_x" ]] || problems+=("x $win_x, expected $expected_x = ($screen_w - $expected_w) / 2")
[[ $win_y == "$expected_y" ]] || problems+=("y $win_y, expected $expected_y")
if (( ${#problems[@]} > 0 )); then
    fail "main window geometry wrong: $(printf "%s; " "${problems[@]}")"
fi

# --- closing -----------------------------------------------------------------
"$xclose" "$window" || fail "could not send WM_DELETE_WINDOW to $window (xclose exit $?)"

deadline=$(deadline_in "$EXIT_WAIT_S")
while before "$deadline"; do
    alive "$app_pid" || break
    sleep 0.1
done
alive "$app_pid" && fail "the program still runs $EXIT_WAIT_S s after its main window was closed"
rc=0
wait "$app_pid" || rc=$?
app_pid=
(( rc == 0 )) || fail "the program exited with code $rc after its main window was closed, expected 0"

echo "PASS [$name]: ${win_w}x${win_h} at ($win_x, $win_y), closed with exit code 0"
