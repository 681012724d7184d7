#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a screen reader meets it: a private Xvfb at 1366x768,
# a private D-Bus session with its own accessibility bus (at-spi2-core), the
# program with Qt's accessibility switched on, and a pyatspi client that
# reads the windows' trees and drives an exercise (a11y_tree.py).
#
# usage: run_a11y_test.sh WELMORA_BINARY check|dump|nosound|results
#        run_a11y_test.sh WELMORA_BINARY journal XCLOSE
#        run_a11y_test.sh WELMORA_BINARY picker XCLOSE JOURNALFILL
#   check    the trees against the client's table; fails on any difference
#   dump     prints the main window's tree at the start of an exercise
#   nosound  a copy of the program without its sound module beside it plays
#            an exercise to the reward and the next one: it must run as
#            ever, load no sound library and say so in one line on stderr
#   journal  three exercises played with the mouse and the keys, the second
#            with a wrong sum first, then the window closed: the journal
#            holds exactly those three, with times that follow the play
#   results  three exercises played, the second with a wrong sum first;
#            "Wyniki" opened by a click on its menu entry: its grid reads
#            each fact played as the journal judges it and every other as
#            not met; Escape closes it, F10 Right Return opens it again,
#            "Zamknij" closes it. Leaves a screenshot of it in
#            e2e_results_window.png
#   picker   a journal with one child starts with the exercise; one with
#            two asks first who plays: the second child chosen with Right
#            and Return plays an exercise, and the journal keeps it for
#            that child
# results and picker run under openbox: a window manager hands the
# keyboard on as windows come and go, as on a desktop.
set -euo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 WELMORA_BINARY check|dump|nosound|results|journal|picker [HELPERS]" >&2; exit 2; }
program=$1
mode=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

name=e2e_a11y_$mode
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-a11y.XXXXXX")
# The journal of this run alone.
export XDG_DATA_HOME=$workdir/data
xvfb_pid=
wm_pid=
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
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

missing=$(missing_accessibility_tools) || fail "$missing is missing (make deps)"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
if [[ $mode == results || $mode == picker ]]; then
    start_window_manager openbox "$workdir" || { wm_pid=${WM_PID:-}; fail "openbox did not start"; }
    wm_pid=$WM_PID
fi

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
client_args=()
if [[ $mode == journal ]]; then
    xclose=${3:-}
    [[ -x $xclose ]] || fail "no xclose helper at '$xclose'"
    client_mode=exercises
    client_args=(3 2)
fi
if [[ $mode == results ]]; then
    client_args=("$XDG_DATA_HOME/Welmora/journal.sqlite" "$PWD/e2e_results_window.png")
fi

if [[ $mode == picker ]]; then
    xclose=${3:-}
    journalfill=${4:-}
    [[ -x $xclose ]] || fail "no xclose helper at '$xclose'"
    [[ -x $journalfill ]] || fail "no journalfill helper at '$journalfill'"
    journal=$XDG_DATA_HOME/Welmora/journal.sqlite
    mark=$XDG_DATA_HOME/Welmora/ask-who-plays

    # Closes the exercise's window as a window manager's close button does
    # and waits for the program to end.
    close_program() {
        local window
        window=$(xdotool search --onlyvisible --name '^WelmoraPlus$' | head -n 1)
        [[ -n $window ]] || fail "no main window to close"
        "$xclose" "$window" || fail "could not close the main window"
        await_exit "$app_pid" 10000 || fail "the program still runs 10 s after its window was closed"
        app_pid=
        (( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"
    }

    # One child, named: nobody to choose between.
    mkdir -p "$XDG_DATA_HOME/Welmora"
    "$journalfill" "$journal" 2 "Ola:3" >/dev/null || fail "journalfill failed for one child"
    [[ ! -e $mark ]] || fail "journalfill left a mark to ask who plays for one child"
    "$program" >"$program_log" 2>&1 &
    app_pid=$!
    /usr/bin/python3 "$here/a11y_tree.py" first-window "$app_pid" \
        || fail "with one child the exercise did not come first"
    close_program
    echo "one child: the exercise came first, nobody was asked"

    # Two children: a journal of their own.
    rm -rf "$XDG_DATA_HOME/Welmora"
    mkdir -p "$XDG_DATA_HOME/Welmora"
    "$journalfill" "$journal" 2 "Ola:3" "Staś:6" >/dev/null || fail "journalfill failed for two children"
    [[ -e $mark ]] || fail "journalfill left no mark to ask who plays for two children"
    read -r before stas ola < <(/usr/bin/python3 - "$journal" <<'IDS'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
last = db.execute("SELECT coalesce(max(id), 0) FROM exercises").fetchone()[0]
ids = dict(db.execute("SELECT name, id FROM children"))
print(last, ids["Staś"], ids["Ola"])
IDS
) || fail "cannot read the journal made for two children"
    "$program" >"$program_log" 2>&1 &
    app_pid=$!
    # Pictures 3 and 6 are the flower and the cat.
    /usr/bin/python3 "$here/a11y_tree.py" picker "$app_pid" "Ola:kwiatek" "Staś:kot" | tee "$workdir/client.out" \
        || fail "the accessibility client failed"
    played=$(sed -n 's/^played \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$workdir/client.out")
    [[ -n $played ]] || fail "no exercise was played"
    close_program
    ! grep -q 'journal' "$program_log" || fail "the program had trouble with its journal"
    /usr/bin/python3 - "$journal" "$before" "$stas" "$ola" $played <<'CHECK' \
        || fail "the journal does not keep the exercise for the child chosen"
import sqlite3, sys
journal, before, stas, ola, a, b = sys.argv[1], *map(int, sys.argv[2:])
db = sqlite3.connect(journal)
rows = db.execute("SELECT id, child_id, first_addend, second_addend, finished FROM exercises WHERE id > ?"
                  " ORDER BY id", (before,)).fetchall()
print("new rows:", rows)
assert len(rows) == 1, "%d new rows, not 1" % len(rows)
row_id, child, x, y, finished = rows[0]
assert (x, y, finished) == (a, b, 1), "the row %r is not the exercise %d + %d played" % (rows[0], a, b)
assert child == stas, "the exercise is kept for child %d; Staś is %d, Ola %d" % (child, stas, ola)
print("the exercise %d + %d is kept for Staś (child %d)" % (a, b, child))
CHECK

    # The same two children's journal copied in from another computer,
    # without the mark: the exercise shows, then the question comes over
    # it, and from then on it is asked first.
    rm -f "$mark" "$journal-seen"
    read -r before < <(/usr/bin/python3 -c 'import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute("SELECT max(id) FROM exercises").fetchone()[0])' "$journal")
    "$program" >"$program_log" 2>&1 &
    app_pid=$!
    /usr/bin/python3 "$here/a11y_tree.py" picker-after "$app_pid" "Ola:kwiatek" "Staś:kot" | tee "$workdir/client.out" \
        || fail "the accessibility client failed for a journal copied in"
    played=$(sed -n 's/^played \([0-9]*\) \([0-9]*\)$/\1 \2/p' "$workdir/client.out")
    [[ -n $played ]] || fail "no exercise was played after the question over the exercise"
    close_program
    ! grep -q 'journal' "$program_log" || fail "the program had trouble with a journal copied in"
    [[ -e $mark ]] || fail "a journal copied in with two children left no mark to ask who plays"
    /usr/bin/python3 - "$journal" "$before" "$stas" <<'CHECK' || fail "the exercise after the late question is not Staś's"
import sqlite3, sys
journal, before, stas = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rows = sqlite3.connect(journal).execute("SELECT child_id FROM exercises WHERE id > ?", (before,)).fetchall()
assert rows == [(stas,)], "new rows %r, expected one of Staś (%d)" % (rows, stas)
CHECK
    echo "a journal copied in: the exercise came first, then the question, and the exercise is Staś's"

    # A journal that cannot be used where the mark says to ask: set aside
    # at start, said on stderr, and the exercise comes first.
    /usr/bin/python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1]); db.execute("PRAGMA user_version = -1"); db.commit()' "$journal"
    "$program" >"$program_log" 2>&1 &
    app_pid=$!
    /usr/bin/python3 "$here/a11y_tree.py" first-window "$app_pid" \
        || fail "with a journal set aside at start the exercise did not come first"
    close_program
    grep -q 'set aside as' "$program_log" || fail "nothing on stderr of the journal set aside at start: $(cat "$program_log")"
    compgen -G "$XDG_DATA_HOME/Welmora/journal-damaged-*.sqlite" >/dev/null || fail "the journal was not set aside"
    echo "a journal that could not be used: set aside at start, said on stderr: $(grep 'set aside' "$program_log")"
    echo "PASS [$name]"
    exit 0
fi

"$program" >"$program_log" 2>&1 &
app_pid=$!

# The system's python: a python of its own on PATH would not know pyatspi.
/usr/bin/python3 "$here/a11y_tree.py" "$client_mode" "$app_pid" "${client_args[@]}" \
    || fail "the accessibility client failed"
alive "$app_pid" || fail "the program ended during the test"

if [[ $mode == journal ]]; then
    window=$(xdotool search --onlyvisible --name '^WelmoraPlus$' | head -n 1)
    [[ -n $window ]] || fail "no main window to close"
    "$xclose" "$window" || fail "could not close the main window"
    waited=0
    while alive "$app_pid" && (( waited < 100 )); do
        sleep 0.1
        waited=$(( waited + 1 ))
    done
    alive "$app_pid" && fail "the program still runs 10 s after its window was closed"
    journal=$XDG_DATA_HOME/Welmora/journal.sqlite
    [[ -f $journal ]] || fail "no journal at $journal"
    ! grep -q 'journal' "$program_log" || fail "the program had trouble with its journal"
    /usr/bin/python3 - "$journal" <<'CHECK' || fail "the journal does not hold the exercises played"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT first_addend, second_addend, typing, ms_to_first_block, ms_to_join,"
                  " ms_to_right_sum, wrong_sum_count, finished, ended_by, started_utc FROM exercises"
                  " ORDER BY id").fetchall()
print("journal rows:")
for row in rows:
    print("  ", row)
assert len(rows) == 3, "%d rows, not 3" % len(rows)
for n, (a, b, typing, first, join, right, wrong, finished, ended, started) in enumerate(rows, 1):
    assert typing == 1 and finished == 1 and ended == "arrow", "exercise %d: %r" % (n, rows[n - 1])
    # The driver waits 1.2 s after the first drop and 1.5 s after the snap.
    assert 0 < first < join < right < 60000, "exercise %d: times %r" % (n, (first, join, right))
    assert join - first >= 1000 and right - join >= 1400, "exercise %d: times %r" % (n, (first, join, right))
    assert wrong == (1 if n == 2 else 0), "exercise %d: %d wrong sums" % (n, wrong)
    assert started.endswith("Z")
typed = db.execute("SELECT typed FROM wrong_sums").fetchall()
right = rows[1][0] + rows[1][1]
assert len(typed) == 1 and typed[0][0] != right, "wrong sums %r for %d" % (typed, right)
print("three exercises, the second with the wrong sum %d before %d" % (typed[0][0], right))
CHECK
    echo "PASS [$name]"
fi

if [[ $mode == results ]]; then
    [[ -s $PWD/e2e_results_window.png ]] || fail "no screenshot"
    echo "PASS [$name]"
fi

if [[ $mode == nosound ]]; then
    ! grep -qi 'multimedia\|libpulse' "/proc/$app_pid/maps" || fail "sound libraries were loaded without the sound module"
    sound_lines=$(grep -ci 'sound' "$program_log" || true)
    (( sound_lines == 1 )) || fail "$sound_lines lines about sound on stderr, expected one"
    echo "PASS [$name]: the exercise played to its reward and the next one, silent, with: $(grep -i sound "$program_log")"
fi
