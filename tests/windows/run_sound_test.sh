#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program's sound under Wine, as the Linux program's is tested:
# a private PulseAudio server with one null sink whose monitor is recorded,
# and three exercises played with real drags and typed sums
# (play_by_sight.py) with the default options. Each exercise's reward, the
# fanfare (Media\tada.wav, played by PlaySound), must be heard once, whole
# and within 100 ms of its due time, 866 ms after the sum's last digit.
# MessageBeep is the X bell under Wine, which no recording hears: the beeps
# are counted on the X server instead, one for the first block of the
# problem put into the area and one as the merged block appears, 500 ms
# after the snap.
#
# usage: run_sound_test.sh WINDOWS_BUILD_DIR SOUNDCHECK
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 WINDOWS_BUILD_DIR SOUNDCHECK" >&2; exit 2; }
build=$(cd "$1" && pwd)
check=$2
here=$(cd "$(dirname "$0")" && pwd)
exercises=3
name=sound_windows_exercises

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-windows-sound.XXXXXX")
XVFB_PID=
WM_PID=
app_pid=
bells_pid=

# shellcheck source=../e2e/xserver.sh
source "$here/../e2e/xserver.sh"
# shellcheck source=../sound/pulse.sh
source "$here/../sound/pulse.sh"
# shellcheck source=locale.sh
source "$here/locale.sh"

cleanup() {
    local rc=$?
    set +e
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
    stop_process "$app_pid"
    stop_process "$bells_pid"
    pulse_stop
    stop_process "$WM_PID"
    stop_process "$XVFB_PID"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $workdir/program.log ]] && tail -n 20 "$workdir/program.log" >&2
    exit 1
}

[[ -x $check ]] || fail "no soundcheck at '$check': build the Linux tree first (make build)"

# The program runs as a Polish user's, whatever this machine's language: the
# Polish clips are the ones heard.
locales=$build/test-locales
make_locales "$locales" pl_PL.UTF-8 || fail "no Polish locale for Wine"
wine() {
    in_locale "$locales" pl_PL.UTF-8 wine "$@"
}

start_private_xvfb 1366x768 "$workdir" || fail "no X server"
start_window_manager openbox "$workdir"
pulse_start pulseaudio || fail "no PulseAudio server"
silence_start

# Wine's prefix and HOME are its own; the sound server is found through
# PULSE_SERVER, which pulse_start exported.
export WINEPREFIX=$workdir/prefix
bash "$here/prefix.sh" "$WINEPREFIX"
export HOME=$WINEPREFIX/home WINEDEBUG=-all
fanfare=$WINEPREFIX/drive_c/windows/Media/tada.wav

recording=$pulse_dir/exercises.raw
events=$workdir/events.txt
: >"$events"
start=$(date +%s%3N)
recorder_start "$recording"
play_references "$events" fanfare "$fanfare"

/usr/bin/python3 "$here/bells.py" >"$workdir/bells.txt" &
bells_pid=$!
watching() { grep -q '^watching' "$workdir/bells.txt" 2>/dev/null; }
settles watching 5000 || fail "the bell watcher did not start"
wine "$build/welmora.exe" >"$workdir/program.log" 2>&1 &
app_pid=$!
window=$(find_window WelmoraPlus 60000) || fail "no window WelmoraPlus"
xdotool windowactivate --sync "$window" 2>/dev/null || true
timeout 300 /usr/bin/python3 "$here/play_by_sight.py" "$window" "$here/../../src/exercise/u_operacje.ui" \
    "$exercises" >"$workdir/driver.out" || { cat "$workdir/driver.out"; fail "the driver failed"; }
cat "$workdir/driver.out"
alive "$app_pid" || fail "the program ended during the exercises"
(( $(grep -c '^sum ' "$workdir/driver.out") == exercises )) || fail "the driver did not type $exercises sums"

sleep 0.5
# Again at the end: the recording's clock from start to end.
play_references "$events" fanfare "$fanfare"
recorder_stop
stop_process "$bells_pid"
bells_pid=

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
await_exit "$app_pid" 15000 || fail "the program still runs 15 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE"

# The fanfare, 866 ms after each sum.
awk -v file="$fanfare" '$1 == "sum" { printf "program fanfare %.0f %s\n", $2 + 866, file }' \
    "$workdir/driver.out" >>"$events"
if ! "$check" "$recording" "$start" "$events"; then
    cp "$recording" "$PWD/$name.raw"
    cp "$events" "$PWD/$name-events.txt"
    fail "not every fanfare was heard once, whole and on time (recording kept as $name.raw)"
fi

# The beeps: at least two an exercise (a pair of blocks that the driver
# tries and takes back may ring one more), and one within 100 ms of each
# merged block's due time.
echo "--- X bells ---"
cat "$workdir/bells.txt"
bells=$(grep -c '^bell ' "$workdir/bells.txt" || true)
(( bells >= 2 * exercises )) || fail "$bells beeps, expected at least $(( 2 * exercises ))"
while read -r step ms; do
    [[ $step == snap ]] || continue
    due=$(( ms + 500 ))
    awk -v due="$due" '$1 == "bell" && $2 >= due && $2 <= due + 100 { found = 1 } END { exit !found }' \
        "$workdir/bells.txt" || fail "no beep within 100 ms of the merged block's due time $due"
done <"$workdir/driver.out"
echo "PASS [$name]: $exercises exercises, every fanfare heard once, whole and on time; $bells beeps, each merge's on time"
