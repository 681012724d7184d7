#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The options kept between runs, by the real program in a private Xvfb, run
# after run, each closed as a window manager closes it:
#   1. options changed and OK: the user's file holds them;
#   2. the next run's first exercise and settings window show them;
#   3. an administrator's file gives the defaults of a user who kept none;
#   4. its lock: the administrator's values, and a message for "Ustawienia";
#   5. a damaged user file: one line on stderr names it and the key, and
#      the run starts on the defaults;
#   6. a settings folder that cannot be written: OK says so once, and the
#      program goes on.
# Each run reads the windows through the accessibility tree
# (kept_settings.py) and uses real keys.
#
# usage: run_settings_test.sh WELMORA_BINARY XCLOSE
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 WELMORA_BINARY XCLOSE" >&2; exit 2; }
program=$1
xclose=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

name=e2e_settings
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-settings.XXXXXX")
xvfb_pid=
bus_pid=
launcher_pid=
app_pid=

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    exit 1
}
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
[[ -x $xclose ]] || fail "no xclose helper at $xclose"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID

export XDG_RUNTIME_DIR=$workdir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_session_bus "$workdir" || { bus_pid=${BUS_PID:-}; fail "the session bus did not start"; }
bus_pid=$BUS_PID
start_accessibility "$workdir"
launcher_pid=$LAUNCHER_PID

export XDG_CONFIG_HOME=$workdir/config
export XDG_CONFIG_DIRS=$workdir/etc:$workdir/etc2
user_file=$XDG_CONFIG_HOME/Welmora/welmora.conf
admin_file=$workdir/etc/Welmora/welmora.conf
: >"$program_log"

# run_step WHAT ARGS...: one run of the program, one step of the client on
# it, then the window closed and a clean exit awaited.
run_step() {
    echo "--- run: $*" | tee -a "$program_log"
    "$program" >>"$program_log" 2>&1 &
    app_pid=$!
    /usr/bin/python3 "$here/kept_settings.py" "$1" "$app_pid" "${@:2}" || fail "step '$*' failed"
    alive "$app_pid" || fail "the program ended during step '$*'"
    local window
    window=$(xdotool search --onlyvisible --name '^WelmoraPlus$' | head -n 1)
    [[ -n $window ]] || fail "no main window to close after step '$*'"
    "$xclose" "$window" || fail "could not close the main window"
    local rc=0 waited=0
    while alive "$app_pid" && (( waited < 100 )); do
        sleep 0.1
        waited=$(( waited + 1 ))
    done
    alive "$app_pid" && fail "the program still runs 10 s after its window was closed"
    wait "$app_pid" || rc=$?
    app_pid=
    (( rc == 0 )) || fail "the program exited with code $rc after step '$*'"
}

# 1 and 2: kept, and back.
[[ ! -e $user_file ]] || fail "a user file before the first run"
run_step change
[[ -f $user_file ]] || fail "OK kept nothing in $user_file"
grep -qx 'Blocks=6' "$user_file" || fail "the user file lacks Blocks=6: $(cat "$user_file")"
grep -qx 'Shapes=Kwadraty' "$user_file" || fail "the user file lacks Shapes=Kwadraty: $(cat "$user_file")"
run_step expect 6 Kwadraty

# 3: an administrator's defaults for a user who kept nothing.
rm -f "$user_file"
mkdir -p "$(dirname "$admin_file")"
printf 'Blocks=3\nShapes=Romby\n' >"$admin_file"
run_step expect 3 Romby
# ...and what the user keeps wins over them.
printf 'Blocks=5\n' >"$user_file"
run_step expect 5 Romby

# 4: the lock.
printf 'Locked=true\nBlocks=2\n' >"$admin_file"
printf 'Blocks=7\nAllDifferent=false\n' >"$user_file"
run_step locked 2
grep -qx 'Blocks=7' "$user_file" || fail "the locked run changed the user's file"
rm -f "$admin_file"

# 5: a damaged file.
printf 'Blocks=abc\nShapes=Romby\n' >"$user_file"
before=$(wc -l <"$program_log")
run_step expect 4 Romby
expected_line="welmora: $user_file: Blocks: \"abc\" is no number; 4 stands"
tail -n +"$((before + 1))" "$program_log" | grep -qxF "$expected_line" \
    || fail "no line '$expected_line' on stderr"
stderr_line=$expected_line

# 6: a settings folder that cannot be written, even by the superuser: a
# file stands where its folder should be.
export XDG_CONFIG_HOME=$workdir/unwritable
mkdir -p "$XDG_CONFIG_HOME"
echo 'not a folder' >"$XDG_CONFIG_HOME/Welmora"
run_step unwritable

echo "PASS [$name]: kept, read back, the administrator's defaults and lock, a damaged file ($stderr_line), an unwritable folder"
