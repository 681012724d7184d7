#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a screen reader meets it: a private Xvfb at 1366x768,
# a private D-Bus session with its own accessibility bus (at-spi2-core), the
# program with Qt's accessibility switched on, and a pyatspi client that
# reads the windows' trees and drives an exercise (a11y_tree.py).
#
# usage: run_a11y_test.sh WELMORA_BINARY check|dump|nosound
#   check    the trees against the client's table; fails on any difference
#   dump     prints the main window's tree at the start of an exercise
#   nosound  a copy of the program without its sound module beside it plays
#            an exercise to the reward and the next one: it must run as
#            ever, load no sound library and say so in one line on stderr
set -euo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 WELMORA_BINARY check|dump|nosound" >&2; exit 2; }
program=$1
mode=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

name=e2e_a11y_$mode
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-a11y.XXXXXX")
xvfb_pid=
bus_pid=
launcher_pid=
app_pid=

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    exit 1
}
# shellcheck source=xserver.sh
source "$here/xserver.sh"

cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_tree "$launcher_pid"
    stop_process "$bus_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

missing=$(missing_accessibility_tools) || fail "$missing is missing (make deps)"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID

# A session bus of our own; the accessibility bus is found through it.
export XDG_RUNTIME_DIR=$workdir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_session_bus "$workdir" || { bus_pid=${BUS_PID:-}; fail "the session bus did not start"; }
bus_pid=$BUS_PID

start_accessibility "$workdir"
launcher_pid=$LAUNCHER_PID
client_mode=$mode
if [[ $mode == nosound ]]; then
    # The program looks for its sound module beside itself only.
    mkdir "$workdir/bin"
    cp "$program" "$workdir/bin/welmora"
    program=$workdir/bin/welmora
    client_mode=play
fi
"$program" >"$program_log" 2>&1 &
app_pid=$!

# The system's python: a python of its own on PATH would not know pyatspi.
/usr/bin/python3 "$here/a11y_tree.py" "$client_mode" "$app_pid" || fail "the accessibility client failed"
alive "$app_pid" || fail "the program ended during the test"

if [[ $mode == nosound ]]; then
    ! grep -qi 'multimedia\|libpulse' "/proc/$app_pid/maps" || fail "sound libraries were loaded without the sound module"
    sound_lines=$(grep -ci 'sound' "$program_log" || true)
    (( sound_lines == 1 )) || fail "$sound_lines lines about sound on stderr, expected one"
    echo "PASS [$name]: the exercise played to its reward and the next one, silent, with: $(grep -i sound "$program_log")"
fi
