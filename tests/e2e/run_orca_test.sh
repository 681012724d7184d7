#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program with a real screen reader, used with the keyboard alone: Orca
# on a private Xvfb at 1366x768 under openbox, with a private D-Bus session
# and its accessibility bus, speaking through speech-dispatcher to an
# output that throws the words away, and writing what it speaks to its
# debug log.
# orca_play.py presses the keys a blind child's helper would press and reads
# that log: the exercises, the menu and the settings window.
#
# usage: run_orca_test.sh WELMORA_BINARY
#        run_orca_test.sh WELMORA_BINARY results JOURNALFILL
#        run_orca_test.sh WELMORA_BINARY language LANG
#        run_orca_test.sh WELMORA_BINARY switch JOURNALFILL XCLOSE
#   The transcript of what Orca spoke is left in e2e_orca_speech.txt, a
#   screenshot of the focus mark on a block in e2e_orca_focus.png.
#   results: the program starts on a journal of five days of one child's
#   play, and the results window's grid is read with the keyboard; the
#   transcript is left in e2e_orca_results_speech.txt.
#   language: the desktop's language is LANG (LANGUAGE=LANG) and the kept
#   options have the problem read with words ("dodać", "równa się"): Orca
#   must speak the first problem with LANG's words for them; the transcript
#   is left in e2e_orca_LANG_speech.txt.
#   switch: two children in the journal and feedback on the screen kept
#   on: the question who plays answered with the keys, an exercise begun
#   with a wrong sum ("Spróbuj jeszcze raz!"), the child changed from the
#   name in the menu bar, the other child's exercise played to its praise
#   ("Dobrze, brawo!") and the arrow; once the window is closed, the
#   journal must keep the first for the child who began it, ended by the
#   change, and the second for the other, ended by the arrow. The
#   transcript is left in e2e_orca_switch_speech.txt.
set -euo pipefail

[[ $# -eq 1 || ( $# -eq 3 && ( $2 == results || $2 == language ) ) || ( $# -eq 4 && $2 == switch ) ]] \
    || { echo "usage: $0 WELMORA_BINARY [results JOURNALFILL | language LANG | switch JOURNALFILL XCLOSE]" >&2; exit 2; }
program=$1
mode=${2:-play}
journalfill=
language=
xclose=
[[ $mode == results || $mode == switch ]] && journalfill=$3
[[ $mode == switch ]] && xclose=$4
[[ $mode == language ]] && language=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

name=e2e_orca
[[ $mode == results ]] && name=e2e_orca_results
[[ $mode == switch ]] && name=e2e_orca_switch
[[ $mode == language ]] && name=e2e_orca_$language
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-orca.XXXXXX")
xvfb_pid=
wm_pid=
bus_pid=
launcher_pid=
orca_pid=
app_pid=

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    [[ -s $workdir/orca.out ]] && { echo "--- orca output ---" >&2; tail -n 20 "$workdir/orca.out" >&2; }
    exit 1
}
# shellcheck source=xserver.sh
source "$here/xserver.sh"

cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$orca_pid"
    # speech-dispatcher was started by Orca, on the private session.
    pkill -f "speech-dispatcher.*$workdir" 2>/dev/null
    stop_tree "$launcher_pid"
    stop_process "$wm_pid"
    stop_process "$bus_pid"
    stop_process "$xvfb_pid"
    pulse_stop
    [[ -n ${WELMORA_KEEP_WORKDIR:-} ]] || rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

missing=$(missing_accessibility_tools) || fail "$missing is missing (make deps)"
missing=$(missing_tool orca speech-dispatcher openbox import) || fail "$missing is missing (make deps)"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
start_window_manager openbox "$workdir" || { wm_pid=${WM_PID:-}; fail "openbox did not start"; }
wm_pid=$WM_PID

# shellcheck source=../sound/pulse.sh
source "$here/../sound/pulse.sh"
pulse_start pulseaudio || fail "the sound server did not start"

# Everything of the session is private: home, configuration, runtime folder
# (the sound server's, found through PULSE_SERVER, is its own).
export HOME=$workdir/home
export XDG_CONFIG_HOME=$workdir/config
export XDG_DATA_HOME=$workdir/data
export XDG_CACHE_HOME=$workdir/cache
export XDG_RUNTIME_DIR=$workdir/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [[ $mode == language ]]; then
    # The desktop's language as Qt reads it on Linux, LANGUAGE first; the
    # options kept as the settings window stores them, in Polish.
    export LANGUAGE=$language LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
    mkdir -p "$XDG_CONFIG_HOME/Welmora"
    printf '[General]\nPlusSign=dodać\nEqualsSign=równa się\n' >"$XDG_CONFIG_HOME/Welmora/welmora.conf"
fi
if [[ $mode == switch ]]; then
    # As the settings window keeps it, or an adult who edits the file.
    mkdir -p "$XDG_CONFIG_HOME/Welmora"
    printf '[General]\nShowFeedback=true\n' >"$XDG_CONFIG_HOME/Welmora/welmora.conf"
fi
start_session_bus "$workdir" || { bus_pid=${BUS_PID:-}; fail "the session bus did not start"; }
bus_pid=$BUS_PID
start_accessibility "$workdir"
launcher_pid=$LAUNCHER_PID
# Orca asks for the accessibility bus as it starts; it waits for ever when
# it asks before the launcher has taken its name.
deadline=$(( $(now_ms) + 15000 ))
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    (( $(now_ms) < deadline )) || fail "the accessibility bus did not start"
    sleep 0.1
done

# speech-dispatcher, started by Orca, hands each utterance to a generic
# module whose command throws it away at once; Orca's log holds every word
# it hands over. Not the dummy module: it plays a 29 s recording for every
# utterance, and when Orca interrupts it a few milliseconds after it began
# (Shift then Tab: "left shift" is cut off by the focus moving) its stop
# can miss the player it has just started. speech-dispatcher then answers
# Orca's cancel only when the recording ends, and Orca, waiting for that
# answer, neither hears keys nor speaks for half a minute.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "discard" "sd_generic" "discard.conf"
DefaultModule discard
Timeout 600
CONF
# The module quotes the text itself, quotes inside it included.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/discard.conf" <<'CONF'
GenericExecuteSynth "printf %s '$DATA' >/dev/null"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "discard"
CONF

# Orca with the settings it has out of the box, in a folder of its own,
# its log written as it speaks; there is no braille display to look for.
mkdir -p "$workdir/orca"
# Orca speaks English, whatever language the program is tested in: its own
# words (roles, "Screen reader on.") are the ones the checks read, and
# gettext takes LANGUAGE (which the tests set for the program) even under
# C.UTF-8.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
    /usr/bin/python3 "$here/orca_line_log.py" "$workdir/orca-debug.txt" --disable braille --disable braille-monitor \
    -u "$workdir/orca" >"$workdir/orca.out" 2>&1 &
orca_pid=$!
# Orca is up, as on a desktop where it starts with the session, before the
# program starts: once it has said so and gone quiet.
started=$(now_ms)
deadline=$(( started + 30000 ))
until grep -q "SPEECH OUTPUT: 'Screen reader on." "$workdir/orca-debug.txt" 2>/dev/null; do
    (( $(now_ms) < deadline )) && alive "$orca_pid" || fail "Orca did not start"
    sleep 0.1
done
echo "Orca is up after $(( $(now_ms) - started )) ms"
sleep 2

client_args=()
if [[ $mode == language ]]; then
    client_args=(language "$language")
fi
if [[ $mode == results ]]; then
    [[ -x $journalfill ]] || fail "no journalfill helper at '$journalfill'"
    journal=$XDG_DATA_HOME/Welmora/journal.sqlite
    mkdir -p "$XDG_DATA_HOME/Welmora"
    "$journalfill" "$journal" 5 "Ola:3" >/dev/null || fail "journalfill failed"
    client_args=(results "$journal")
fi
if [[ $mode == switch ]]; then
    [[ -x $journalfill ]] || fail "no journalfill helper at '$journalfill'"
    [[ -x $xclose ]] || fail "no xclose helper at '$xclose'"
    journal=$XDG_DATA_HOME/Welmora/journal.sqlite
    mkdir -p "$XDG_DATA_HOME/Welmora"
    "$journalfill" "$journal" 2 "Ola:3" "Staś:6" >/dev/null || fail "journalfill failed"
    [[ -e $XDG_DATA_HOME/Welmora/ask-who-plays ]] || fail "journalfill left no mark to ask who plays"
    read -r before ola stas < <(/usr/bin/python3 - "$journal" <<'IDS'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
last = db.execute("SELECT coalesce(max(id), 0) FROM exercises").fetchone()[0]
ids = dict(db.execute("SELECT name, id FROM children"))
print(last, ids["Ola"], ids["Staś"])
IDS
) || fail "cannot read the journal made for two children"
    # Pictures 3 and 6 are the flower and the cat.
    client_args=(switch "Ola:kwiatek" "Staś:kot")
fi

"$program" >"$program_log" 2>&1 &
app_pid=$!

# The system's python: a python of its own on PATH would not know pyatspi.
/usr/bin/python3 "$here/orca_play.py" "$workdir/orca-debug.txt" "$app_pid" "${client_args[@]}" \
    | tee "$workdir/client.out" || fail "the screen-reader session failed"
alive "$app_pid" || fail "the program ended during the test"
alive "$orca_pid" || fail "Orca ended during the test"

if [[ $mode == switch ]]; then
    # The facts as Orca spoke them: the one left for the other child, the
    # one played to the arrow.
    left=$(sed -n 's/^left \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$workdir/client.out")
    played=$(sed -n 's/^played \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$workdir/client.out")
    [[ -n $left && -n $played ]] || fail "the client named no exercise left and played"
    # Closed as a window manager's close button closes it: what is kept is
    # written before the program ends.
    window=$(xdotool search --onlyvisible --name '^WelmoraPlus$' | head -n 1)
    [[ -n $window ]] || fail "no main window to close"
    "$xclose" "$window" || fail "could not close the main window"
    await_exit "$app_pid" 10000 || fail "the program still runs 10 s after its window was closed"
    app_pid=
    (( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"
    ! grep -q 'journal' "$program_log" || fail "the program had trouble with its journal"
    # shellcheck disable=SC2086
    /usr/bin/python3 - "$journal" "$before" "$ola" "$stas" $left $played <<'CHECK' \
        || fail "the journal does not keep the exercises for the children who played them"
import sqlite3, sys
journal, before, ola, stas, a, b, c, d = sys.argv[1], *map(int, sys.argv[2:])
db = sqlite3.connect(journal)
rows = db.execute("SELECT id, child_id, first_addend, second_addend, finished, ended_by, wrong_sum_count"
                  " FROM exercises WHERE id > ? ORDER BY id", (before,)).fetchall()
print("new rows:", rows)
assert len(rows) == 2, "%d new rows, not 2 (the exercise left and the one played)" % len(rows)
names = {ola: "Ola", stas: "Staś"}
left, played = rows
assert (left[2], left[3]) == (a, b), "the first row %r is not the exercise %d + %d left" % (left, a, b)
assert left[1] == stas, "the exercise left is kept for %s, not Staś" % names.get(left[1], left[1])
assert left[4:] == (0, "child-change", 1), \
    "the exercise left: finished %r, ended by %r, %r wrong sums; expected 0, 'child-change', 1" % left[4:]
assert (played[2], played[3]) == (c, d), "the second row %r is not the exercise %d + %d played" % (played, c, d)
assert played[1] == ola, "the exercise played is kept for %s, not Ola" % names.get(played[1], played[1])
assert played[4:] == (1, "arrow", 0), \
    "the exercise played: finished %r, ended by %r, %r wrong sums; expected 1, 'arrow', 0" % played[4:]
print("%d + %d kept for Staś, ended by the change; %d + %d for Ola, ended by the arrow" % (a, b, c, d))
CHECK
    echo "PASS [$name]"
fi
