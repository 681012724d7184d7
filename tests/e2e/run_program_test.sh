#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a private Xvfb at 1366x768, driven with xdotool.
#
# usage: run_program_test.sh WELMORA_BINARY XCLOSE dialogs|storm [SECONDS]
#   dialogs  "Ustawienia" opens the settings window, Esc leaves it open, its
#            OK closes it; "o programie" opens the about window, OK closes it
#   storm    SECONDS (default 60) of random clicks and drags inside the
#            window's client area; the program must still run and answer.
#            Its choices follow a seed, fixed unless WELMORA_TEST_SEED gives
#            one ("random" for a new one); the seed is printed, and repeated
#            in a failure, to play the same storm again
# Both end by closing the main window and expecting exit code 0.
set -euo pipefail

[[ $# -ge 3 ]] || { echo "usage: $0 WELMORA_BINARY XCLOSE dialogs|storm [SECONDS]" >&2; exit 2; }
program=$1
xclose=$2
mode=$3
storm_s=${4:-60}

readonly MAIN_TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly ABOUT_TITLE='  O programie...'

name=e2e_$mode
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-e2e.XXXXXX")
xvfb_pid=
app_pid=

storm_seed=

fail() {
    echo "FAIL [$name]: $*${storm_seed:+ (storm seed $storm_seed; replay with WELMORA_TEST_SEED=$storm_seed)}" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    import -window root "$PWD/$name-failure.png" 2>/dev/null || true
    exit 1
}
# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
export QT_QPA_PLATFORM=xcb

"$program" >"$program_log" 2>&1 &
app_pid=$!
main=$(find_window "$MAIN_TITLE" 15000) || fail "no '$MAIN_TITLE' window"
sleep 0.3
read -r main_x main_y < <(origin "$main")

if [[ $mode == dialogs ]]; then
    # The menu's first entry, "Ustawienia", at the left of the menu bar.
    click_in "$main" 40 9
    settings=$(find_window "$SETTINGS_TITLE" 5000) || fail "'Ustawienia' did not open the settings window"
    read -r sx sy < <(origin "$settings")
    (( sx == main_x + 8 && sy == main_y + 35 )) \
        || fail "settings window at ($sx, $sy), expected ($((main_x + 8)), $((main_y + 35)))"
    xdotool windowfocus "$settings" 2>/dev/null || true
    xdotool key --window "$settings" Escape
    sleep 0.5
    find_window "$SETTINGS_TITLE" 500 >/dev/null || fail "Esc closed the settings window"
    click_in "$settings" 93 683 # OK
    window_gone "$settings" 3000 || fail "OK did not close the settings window"

    about=$(open_about_window "$main" "$ABOUT_TITLE") || fail "'o programie' did not open the about window"
    click_in "$about" 332 332 # OK
    window_gone "$about" 3000 || fail "OK did not close the about window"
    echo "settings: opened at ($sx, $sy), Esc ignored, OK closed it; about: opened and closed"
else
    read -r w h < <(xwininfo -id "$main" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
    storm_seed=${WELMORA_TEST_SEED:-3141592653}
    [[ $storm_seed == random ]] && storm_seed=$SRANDOM
    [[ $storm_seed =~ ^[0-9]+$ ]] || { storm_seed=; fail "WELMORA_TEST_SEED=$WELMORA_TEST_SEED is not a seed"; }
    echo "storm: seed $storm_seed (replay with WELMORA_TEST_SEED=$storm_seed)"
    RANDOM=$storm_seed
    end=$(( $(now_ms) + storm_s * 1000 ))
    actions=0
    # Sets r; not a command substitution, whose subshell would draw from a
    # generator bash seeds anew.
    rnd() { r=$(( $1 + RANDOM % ($2 - $1 + 1) )); }
    while (( $(now_ms) < end )); do
        alive "$app_pid" || fail "the program ended during the storm (after $actions actions)"
        # The client area, below the menu bar.
        rnd 2 $((w - 3)); x=$(( main_x + r ))
        rnd 26 $((h - 3)); y=$(( main_y + r ))
        if (( RANDOM % 3 )); then
            rnd -40 $((w + 40)); tx=$(( main_x + r ))
            rnd 26 $((h + 40)); ty=$(( main_y + r ))
            xdotool mousemove "$x" "$y" mousedown 1 mousemove $(((x + tx) / 2)) $(((y + ty) / 2)) \
                mousemove "$tx" "$ty" mouseup 1
        else
            xdotool mousemove "$x" "$y" click 1
            if (( RANDOM % 4 == 0 )); then
                rnd 0 19
                xdotool type --delay 20 "$r"
            fi
        fi
        actions=$((actions + 1))
    done
    t0=$(now_ms)
    find_window "$MAIN_TITLE" 1000 >/dev/null || fail "after the storm the window was not found within 1 s"
    echo "storm: $actions actions in $storm_s s; window found again in $(( $(now_ms) - t0 )) ms"
fi

"$xclose" "$main" || fail "could not close the main window"
await_exit "$app_pid" 10000 || fail "the program still runs 10 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"
echo "closed with exit code 0"
