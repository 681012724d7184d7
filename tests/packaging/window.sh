# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starting a program in a private Xvfb, finding its main window from the
# outside, and closing it as a window manager would. Sourced by the package
# and high-DPI tests (and packaging/make_screenshot.sh), after
# tests/e2e/xserver.sh.
#
# Every function calls `fail MESSAGE` (defined by the caller, it must exit)
# when something is wrong. Deadlines are wall-clock times, so a slow machine
# cannot stretch a wait.

# Xvfb resets itself whenever its last client leaves, and a reset drops any
# connection still being set up: a program whose connection overlaps the
# exit of a short-lived client such as xdotool then fails with "could not
# connect to display". So nothing here polls with short-lived clients while
# the program starts: xwaitwin is connected before the program is launched
# and stays connected until the window shows.

# watch_for_window XWAITWIN TITLE SECONDS WORKDIR
#   Starts xwaitwin for TITLE and returns once it listens. Its own connection
#   may be caught by the reset after the previous client, so a failed
#   connection is tried again (only then: nobody else is connected).
watch_for_window() {
    local xwaitwin=$1 title=$2 seconds=$3 out=$4/xwaitwin.out tries i
    for (( tries = 1; tries <= 5; ++tries )); do
        "$xwaitwin" "$title" $(( seconds * 1000 )) >"$out" 2>"$out.err" &
        WAITER_PID=$!
        for (( i = 0; i < 500; ++i )); do
            [[ $(head -n1 "$out") == ready ]] && return 0
            alive "$WAITER_PID" || break
            sleep 0.01
        done
        local rc=0
        wait "$WAITER_PID" || rc=$?
        WAITER_PID=
        (( rc == 2 )) || fail "xwaitwin did not get ready: $(cat "$out.err")"
        sleep 0.1
    done
    fail "xwaitwin cannot connect to $DISPLAY: $(cat "$out.err")"
}

# await_window PID WORKDIR
#   Sets WINDOW to the top-level window that the xwaitwin started by
#   watch_for_window reports; fails if the program PID ends first or the
#   window does not show in time.
await_window() {
    local pid=$1 out=$2/xwaitwin.out rc=0
    while alive "$WAITER_PID"; do
        if ! alive "$pid"; then
            wait "$pid" || rc=$?
            stop_process "$WAITER_PID"
            WAITER_PID=
            fail "the program ended (exit code $rc) before showing its window"
        fi
        sleep 0.05
    done
    wait "$WAITER_PID" || rc=$?
    WAITER_PID=
    (( rc == 0 )) || fail "no window showed: $(cat "$out.err")"
    read -r WINDOW _ < <(sed -n 2p "$out")
    [[ $WINDOW =~ ^0x[0-9a-f]+$ ]] || fail "xwaitwin reported no window: $(cat "$out")"
}

# read_geometry WINDOW: sets WIN_X WIN_Y WIN_W WIN_H (device pixels).
read_geometry() {
    local info
    info=$(xwininfo -id "$1") || fail "xwininfo cannot read window $1"
    WIN_X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
    WIN_W=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    WIN_H=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# settle_geometry WINDOW WxH+X+Y SECONDS
#   The window may be mapped a moment before its final move lands: waits up
#   to SECONDS for the geometry to become WxH+X+Y, then leaves WIN_* at
#   whatever it is for the caller to judge.
settle_geometry() {
    local deadline
    deadline=$(( $(now_ms) + $3 * 1000 ))
    while :; do
        read_geometry "$1"
        [[ ${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y} == "$2" ]] && return 0
        (( $(now_ms) < deadline )) || return 0
        sleep 0.1
    done
}

# close_and_expect_clean_exit XCLOSE WINDOW PID SECONDS
#   Sends WM_DELETE_WINDOW and expects PID to end with code 0 within SECONDS.
close_and_expect_clean_exit() {
    local xclose=$1 window=$2 pid=$3 deadline rc=0
    "$xclose" "$window" || fail "could not send WM_DELETE_WINDOW to $window"
    deadline=$(( $(now_ms) + $4 * 1000 ))
    while alive "$pid" && (( $(now_ms) < deadline )); do sleep 0.1; done
    alive "$pid" && fail "the program still runs $4 s after its main window was closed"
    wait "$pid" || rc=$?
    (( rc == 0 )) || fail "the program exited with code $rc after its main window was closed, expected 0"
}
