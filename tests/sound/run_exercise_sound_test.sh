#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a private Xvfb, driven as a child plays it through its
# accessibility tree (tests/e2e/a11y_tree.py): three exercises, each with the
# first addend's block put into the problem area, the second snapped to it
# and the correct sum typed, with the default options.
#
#   pipewire  a private PipeWire server (pulse.sh) whose sink is recorded.
#             Each exercise must be heard as it sounds with the default
#             options, every sound once, whole and within 100 ms of its due
#             time: the bell when the first block of the problem enters the
#             area, the bell when the merged block appears (500 ms after the
#             snap) and the fanfare 866 ms after the sum's last digit.
#   nosound   no sound server, and a session bus that offers none: the
#             program plays as ever, ends with 0 when its window is closed,
#             and says so in at most one line on stderr.
#
# usage: run_exercise_sound_test.sh pipewire|nosound WELMORA XCLOSE SOUNDCHECK
set -euo pipefail

[[ $# -eq 4 ]] || { echo "usage: $0 pipewire|nosound WELMORA XCLOSE SOUNDCHECK" >&2; exit 2; }
mode=$1
program=$2
xclose=$3
check=$4
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
exercises=3

name=sound_exercises_$mode
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-exercises.XXXXXX")
program_err=$PWD/$name.stderr
xvfb_pid=
bus_pid=
launcher_pid=
app_pid=

# shellcheck source=../e2e/xserver.sh
source "$e2e/xserver.sh"
# shellcheck source=pulse.sh
source "$here/pulse.sh"

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_err ]] && { echo "--- program stderr ---" >&2; tail -n 30 "$program_err" >&2; }
    exit 1
}

cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_tree "$launcher_pid"
    stop_process "$bus_pid"
    pulse_stop
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

missing=$(missing_accessibility_tools) || fail "$missing is missing (make deps)"
[[ -x $xclose ]] || fail "no xclose helper at $xclose"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID

theme=/usr/share/sounds/freedesktop/stereo
bell=$theme/bell.oga
fanfare=$theme/complete.oga
recording=
events=$workdir/events.txt
if [[ $mode == pipewire ]]; then
    pulse_start pipewire || fail "no PipeWire server"
    silence_start
    # The listening path's delay, measured now for each kind of sound, and
    # the recording's clock, from these references and later ones.
    recording=$pulse_dir/exercises.raw
    : >"$events"
    start=$(date +%s%3N)
    recorder_start "$recording"
    reference_open
    play_references "$events" beep "$bell" fanfare "$fanfare"
else
    # A runtime folder with nothing in it and a sound server address that
    # leads nowhere.
    export XDG_RUNTIME_DIR=$workdir/run HOME=$workdir/home
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir "$HOME"
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
fi

# The accessibility bus, through which the driver finds and reads the
# program, is found through a session bus: PipeWire's private one, or one
# that offers nothing else. (Qt 6.4 does not join a bus named by
# AT_SPI_BUS_ADDRESS alone.)
if [[ $mode == nosound ]]; then
    start_session_bus "$workdir" || { bus_pid=${BUS_PID:-}; fail "the session bus did not start"; }
    bus_pid=$BUS_PID
fi
start_accessibility "$workdir"
launcher_pid=$LAUNCHER_PID
"$program" >"$workdir/program.out" 2>"$program_err" &
app_pid=$!

# The system's python: a python of its own on PATH would not know pyatspi.
# Under PipeWire the bell is played as a reference in each quiet moment
# between exercises.
timeout 150 /usr/bin/python3 "$e2e/a11y_tree.py" exercises "$app_pid" "$exercises" >"$workdir/driver.out" &
driver_pid=$!
if [[ $mode == pipewire ]]; then
    references_when_quiet "$events" beep "$bell" "$workdir/driver.out" "$driver_pid"
else
    wait "$driver_pid"
fi || { cat "$workdir/driver.out"; fail "the driver failed"; }
cat "$workdir/driver.out"
alive "$app_pid" || fail "the program ended during the exercises"
for step in drop snap sum; do
    (( $(grep -c "^$step " "$workdir/driver.out") == exercises )) \
        || { cat "$workdir/driver.out"; fail "the driver did not report $exercises times '$step'"; }
done

if [[ $mode == pipewire ]]; then
    # The last fanfare has ended by now: the driver waits for it before
    # pressing the arrow.
    sleep 0.5
    # The references again: the recording's clock from start to end.
    play_references "$events" beep "$bell" fanfare "$fanfare"
    recorder_stop
fi

# Closed as a window manager closes it: a normal end.
window=$(find_window WelmoraPlus 5000) || fail "the main window is gone"
"$xclose" "$window" || fail "could not send WM_DELETE_WINDOW to $window (xclose exit $?)"
await_exit "$app_pid" 10000 || fail "the program did not end within 10 s of its window being closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "the program ended with $EXIT_CODE"

if [[ $mode == nosound ]]; then
    echo "--- program stderr ---"
    cat "$program_err"
    sound_lines=$(grep -Eic 'sound|audio|pulse|alsa|pipewire|gstreamer|openal|multimedia' "$program_err" || true)
    (( sound_lines <= 1 )) || fail "$sound_lines lines about sound on stderr, expected at most one"
    # Nothing started a sound server of its own (a client's autospawn).
    started=$(ls -A "$XDG_RUNTIME_DIR" | grep -Ei 'pulse|pipewire' || true)
    [[ -z $started ]] || fail "a sound server was started in the runtime folder: $started"
    echo "PASS [$name]: $exercises exercises played and the program ended with 0;" \
        "about sound it said: $(grep -Ei 'sound|audio|pulse|alsa|pipewire|gstreamer|openal|multimedia' "$program_err" || echo nothing)"
    exit 0
fi

# What the default options make heard, and when: the bell as the first block
# of the problem enters the area (the second one entering makes none), the
# bell as the merged block appears 500 ms after the snap, the fanfare 866 ms
# after the sum was typed. The driver's times are taken just before each of
# its commands, so a delay measured from them is never shorter than the
# program's own.
while read -r step ms; do
    case $step in
        drop) echo "program beep $ms $bell" ;;
        snap) echo "program beep $((ms + 500)) $bell" ;;
        sum)  echo "program fanfare $((ms + 866)) $fanfare" ;;
    esac
done <"$workdir/driver.out" >>"$events"
if ! "$check" "$recording" "$start" "$events"; then
    cp "$recording" "$PWD/$name.raw"
    cp "$events" "$PWD/$name-events.txt"
    fail "not every sound was heard once, whole and on time (recording kept as $name.raw)"
fi
echo "PASS [$name]: $exercises exercises, every bell and fanfare heard once, whole and on time"
