#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a real desktop: a private Xvfb at 1366x768 with a
# window manager, driven with real clicks and keys.
#
# usage: run_desktop_test.sh WELMORA_BINARY XCLOSE XDOCK DESKTOP
#   DESKTOP  openbox, icewm-top, icewm-bottom (icewm with its task bar at
#            that edge), icewm-default (icewm as installed) or openbox-dock
#            (openbox beside a 30 px panel of our own at the top, reserved
#            with _NET_WM_STRUT_PARTIAL)
#
# Checks, with frames read from _NET_FRAME_EXTENTS and the free area from
# _NET_WORKAREA: the main window's frame inside the area, centred, its top
# one pixel below the area's top, and the logo as its icon; "Ustawienia"
# opens the settings window, no taller than the area, with its frame's top
# and sides and its OK button inside the area; Esc, Alt+F4 and both kinds of
# close request leave it open; a close request for the main window leaves
# both open; minimised, the settings window comes back; OK closes it; the
# about window's frame lies inside the area; "Wyniki" opens the results
# window, its frame inside the area, with the logo, and the main window's
# menu still answers beside it; closing the main window through the window
# manager ends the program with exit code 0.
# Leaves DESKTOP-main.png and DESKTOP-settings.png in the working directory.
set -euo pipefail

[[ $# -eq 4 ]] || { echo "usage: $0 WELMORA_BINARY XCLOSE XDOCK DESKTOP" >&2; exit 2; }
program=$1
xclose=$2
xdock=$3
desktop=$4

readonly MAIN_TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly ABOUT_TITLE='  O programie...'
readonly RESULTS_TITLE=Wyniki
readonly DOCK_HEIGHT=30
readonly TOLERANCE=2
# The settings window's OK button in its client area: left, distance of its
# top from the area's bottom (it stays with the bottom of the window when the
# options scroll on a short screen), width, height.
readonly OK_BUTTON=(25 87 137 54)

name=e2e_desktop_$desktop
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-desktop.XXXXXX")
xvfb_pid=
wm_pid=
dock_pid=
app_pid=

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    [[ -s $workdir/wm.log ]] && { echo "--- window manager output ---" >&2; tail -n 10 "$workdir/wm.log" >&2; }
    [[ -n ${DISPLAY:-} ]] && import -window root "$PWD/$name-failure.png" 2>/dev/null || true
    exit 1
}
cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$dock_pid"
    stop_process "$wm_pid"
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

missing=$(missing_tool Xvfb xauth xdotool xwininfo xprop import) || fail "$missing is not installed (make deps)"

# --- the desktop ---------------------------------------------------------------
start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
start_window_manager "${desktop%-dock}" "$workdir" || { wm_pid=${WM_PID:-}; fail "no window manager"; }
wm_pid=$WM_PID
if [[ $desktop == *-dock ]]; then
    coproc DOCK { exec "$xdock" "$DOCK_HEIGHT"; }
    dock_pid=$DOCK_PID
    read -r -t 10 line <&"${DOCK[0]}" && [[ $line == ready ]] || fail "the dock did not show"
    deadline=$(( $(now_ms) + 5000 ))
    until read -r _ ay _ _ < <(work_area); (( ay == DOCK_HEIGHT )); do
        (( $(now_ms) < deadline )) || fail "the work area did not make room for the dock: $(work_area)"
        sleep 0.05
    done
fi
read -r ax ay aw ah < <(work_area)
echo "$desktop: work area ${aw}x${ah} at ($ax, $ay)"
(( aw > 0 && ah > 0 )) && { [[ $desktop == openbox ]] || (( ah < 768 )); } || fail "work area ${aw}x${ah}: the panel takes no room"

inside() { # frame x y w h lies in the work area (with $5 = bottom too)
    (( $1 >= ax && $1 + $3 <= ax + aw && $2 >= ay && ($5 == 0 || $2 + $4 <= ay + ah) ))
}

# --- the main window -----------------------------------------------------------
export QT_QPA_PLATFORM=xcb
"$program" >"$program_log" 2>&1 &
app_pid=$!
main=$(find_window "$MAIN_TITLE" 15000) || fail "no '$MAIN_TITLE' window"

main_placed() {
    read -r fx fy fw fh < <(frame_of "$main")
    [[ -n $(cardinals "$main" _NET_FRAME_EXTENTS) ]] || return 1
    local centred=$(( ax + (aw - fw) / 2 ))
    inside "$fx" "$fy" "$fw" "$fh" 1 \
        && (( fx - centred <= TOLERANCE && centred - fx <= TOLERANCE )) \
        && (( fy - (ay + 1) <= TOLERANCE && (ay + 1) - fy <= TOLERANCE ))
}
settles main_placed 5000 \
    || fail "main frame ${fw}x${fh} at ($fx, $fy); wanted centred in the area at x $(( ax + (aw - fw) / 2 )), y $((ay + 1))"
echo "main frame ${fw}x${fh} at ($fx, $fy)"
has_icon() {
    [[ $(xprop -id "$1" _NET_WM_ICON 2>/dev/null) == *'Icon ('* ]]
}
main_has_icon() { has_icon "$main"; }
settles main_has_icon 5000 || fail "the main window has no icon (_NET_WM_ICON)"
import -window root "$PWD/$desktop-main.png" 2>/dev/null || true

# --- the settings window -------------------------------------------------------
click_in "$main" 40 9 # "Ustawienia", the first entry of the menu bar
settings=$(find_window "$SETTINGS_TITLE" 5000) || fail "a click on 'Ustawienia' did not open the settings window"

settings_placed() {
    read -r sx sy sw sh < <(frame_of "$settings")
    read -r -a extents <<<"$(cardinals "$settings" _NET_FRAME_EXTENTS)"
    (( ${#extents[@]} == 4 )) || return 1
    read -r _ ch < <(client_size "$settings")
    ok_top=$((ch - OK_BUTTON[1]))
    local ok_x=$((sx + extents[0] + OK_BUTTON[0])) ok_y=$((sy + extents[2] + ok_top))
    # Where it belongs: 8 right of and 35 below the main frame, moved no
    # more than the area and the OK button ask for.
    local want_x=$((fx + 8)) want_y=$((fy + 35))
    (( want_x + sw > ax + aw )) && want_x=$((ax + aw - sw))
    (( want_y + extents[2] + ok_top + OK_BUTTON[3] > ay + ah )) \
        && want_y=$((ay + ah - extents[2] - ok_top - OK_BUTTON[3]))
    # As tall as the area (its options scroll): all of it in the area.
    (( sh >= ah )) && want_y=$ay
    (( want_y < ay )) && want_y=$ay
    (( sh <= ah )) \
        && inside "$sx" "$sy" "$sw" "$sh" 0 \
        && inside "$ok_x" "$ok_y" "${OK_BUTTON[2]}" "${OK_BUTTON[3]}" 1 \
        && (( sx - want_x <= TOLERANCE && want_x - sx <= TOLERANCE )) \
        && (( sy - want_y <= TOLERANCE && want_y - sy <= TOLERANCE ))
}
settles settings_placed 5000 \
    || fail "settings frame ${sw}x${sh} at ($sx, $sy) (main frame at ($fx, $fy)): taller than the area, its top, sides or OK outside it, or not where it belongs"
echo "settings frame ${sw}x${sh} at ($sx, $sy)"
import -window root "$PWD/$desktop-settings.png" 2>/dev/null || true

still_open() {
    sleep 0.5
    find_window "$SETTINGS_TITLE" 500 >/dev/null || fail "$1 closed the settings window"
}
xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus "$settings"
xdotool key Escape
still_open "Esc"
xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus "$settings"
xdotool key alt+F4
still_open "Alt+F4"
"$xclose" "$settings" || fail "could not send WM_DELETE_WINDOW to the settings window"
still_open "WM_DELETE_WINDOW"
"$xclose" --wm "$settings" || fail "could not send _NET_CLOSE_WINDOW for the settings window"
still_open "the window manager's close request (_NET_CLOSE_WINDOW)"
has_icon "$settings" || fail "the settings window has no icon (_NET_WM_ICON)"

# The main window asked to close while the settings window is open: both stay.
"$xclose" --wm "$main" || fail "could not send _NET_CLOSE_WINDOW for the main window"
still_open "a close request for the main window"
alive "$app_pid" || fail "a close request for the main window ended the program while the settings window was open"

# Minimised, the settings window is the way on and comes back (nothing else
# of the program takes a click meanwhile).
xdotool windowminimize "$settings" || fail "could not ask to minimise the settings window"
deadline=$(( $(now_ms) + 5000 ))
until xwininfo -id "$settings" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    (( $(now_ms) < deadline )) || fail "the settings window stayed minimised"
    sleep 0.05
done
settles settings_placed 5000 || fail "the settings window came back at ($sx, $sy), not where it stood"

click_in "$settings" $((OK_BUTTON[0] + OK_BUTTON[2] / 2)) $((ok_top + OK_BUTTON[3] / 2))
window_gone "$settings" 3000 || fail "OK did not close the settings window"

# --- the about window ------------------------------------------------------------
about=$(open_about_window "$main" "$ABOUT_TITLE") || fail "'o programie' did not open the about window"
about_placed() {
    [[ -n $(cardinals "$about" _NET_FRAME_EXTENTS) ]] || return 1
    read -r bx by bw bh < <(frame_of "$about")
    inside "$bx" "$by" "$bw" "$bh" 1
}
settles about_placed 5000 || fail "about frame ${bw}x${bh} at ($bx, $by) is not inside the work area"
echo "about frame ${bw}x${bh} at ($bx, $by)"
click_in "$about" 332 332 # OK
window_gone "$about" 3000 || fail "OK did not close the about window"

# --- the results window ----------------------------------------------------------
# Not modal: it stands beside the main window, which still takes a click.
click_in "$main" 110 9 # "Wyniki", right of "Ustawienia"
results=$(find_window "$RESULTS_TITLE" 5000) || fail "a click on 'Wyniki' did not open the results window"
results_placed() {
    [[ -n $(cardinals "$results" _NET_FRAME_EXTENTS) ]] || return 1
    read -r rx ry rw rh < <(frame_of "$results")
    inside "$rx" "$ry" "$rw" "$rh" 1
}
settles results_placed 5000 || fail "results frame ${rw}x${rh} at ($rx, $ry) is not inside the work area"
echo "results frame ${rw}x${rh} at ($rx, $ry)"
has_icon "$results" || fail "the results window has no icon (_NET_WM_ICON)"
import -window root "$PWD/$desktop-results.png" 2>/dev/null || true
about=$(open_about_window "$main" "$ABOUT_TITLE") || fail "'o programie' did not open beside the results window"
click_in "$about" 332 332 # OK
window_gone "$about" 3000 || fail "OK did not close the about window"
"$xclose" --wm "$results" || fail "could not send _NET_CLOSE_WINDOW for the results window"
window_gone "$results" 3000 || fail "the window manager's close request did not close the results window"

# --- the end -----------------------------------------------------------------------
"$xclose" --wm "$main" || fail "could not ask the window manager to close the main window"
await_exit "$app_pid" 10000 || fail "the program still runs 10 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"
echo "PASS [$name]: closed with exit code 0"
