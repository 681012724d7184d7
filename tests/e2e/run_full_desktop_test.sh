#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on the desktops most of its users run, with their default
# settings, in a private Xvfb at 1366x768 (the most common laptop screen):
# the desktop's compositor or window manager with its own panel, and the
# program driven with real clicks, as a native Wayland client or on X11.
#
# usage: run_full_desktop_test.sh WELMORA_BINARY DESKTOP
#   DESKTOP  plasma-wayland, plasma-x11 (KWin with plasmashell's default
#            bottom panel) or gnome-wayland (gnome-shell with its top bar)
#
# Where windows stand is asked of the compositor itself (a Wayland client
# never learns it). Checks: the main window keeps its fitted size (no
# compositor maximises it) and, on X11, its frame stands centred one pixel
# below the work area's top; "Ustawienia" opens the settings window with its
# title bar and its OK button wholly inside the work area, clear of the
# panel; the desktop's close request for the main window while the settings
# window is open leaves both open; the desktop's minimise of the settings
# window leaves a way back (it comes back by itself, or at the latest when
# the main window is clicked); OK closes it; "Wyniki" opens the results
# window wholly inside the work area, and the desktop closes it; the
# desktop's close request for the main window then ends the program with
# exit code 0.
# Leaves DESKTOP-main.png and DESKTOP-settings.png in the working directory.
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 WELMORA_BINARY DESKTOP" >&2; exit 2; }
program=$1
desktop=$2

readonly MAIN_TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly RESULTS_TITLE=Wyniki
# The main window's client area at 1366x768, menu bar included.
readonly MAIN_SIZE=(1155 699)
# The settings window's OK button: left, distance of its top from the
# client area's bottom, width, height.
readonly OK_BUTTON=(25 87 137 54)
readonly TOLERANCE=2

name=e2e_full_desktop_$desktop
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-full-desktop.XXXXXX")
xvfb_pid=
app_pid=

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"

case $desktop in
    plasma-wayland|plasma-x11)
        # shellcheck source=kwin.sh
        source "$(dirname "${BASH_SOURCE[0]}")/kwin.sh"
        ;;
    gnome-wayland)
        # shellcheck source=gnome.sh
        source "$(dirname "${BASH_SOURCE[0]}")/gnome.sh"
        ;;
    *)
        echo "no such desktop: $desktop" >&2
        exit 2
        ;;
esac

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    [[ -n ${DISPLAY:-} ]] && import -window root "$PWD/$name-failure.png" 2>/dev/null || true
    exit 1
}
cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    desktop_stop
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# --- what differs between the desktops ------------------------------------------
# desktop_start, desktop_stop, desktop_run PROGRAM (starts it on the desktop,
# output to the program log, sets app_pid), desktop_area ("X Y W H" of the
# work area), desktop_window TITLE ("FX FY FW FH CX CY CW CH MINIMISED", as
# kwin_window_geometry), desktop_wait TITLE MS (waits for the window to be
# placed), desktop_click X Y, desktop_minimize TITLE, desktop_close TITLE.
case $desktop in
    plasma-*)
        desktop_start() { start_private_kwin "${desktop#plasma-}" "$workdir"; }
        desktop_stop() { stop_private_kwin; }
        desktop_run() {
            if [[ $desktop == plasma-wayland ]]; then
                QT_QPA_PLATFORM=wayland "$1" >"$program_log" 2>&1 &
            else
                QT_QPA_PLATFORM=xcb "$1" >"$program_log" 2>&1 &
            fi
            app_pid=$!
        }
        desktop_area() { kwin_work_area; }
        desktop_window() { kwin_window_geometry "$1"; }
        desktop_wait() { await_kwin_window "$1" "$2" >/dev/null; }
        desktop_click() { kwin_click "$1" "$2"; }
        desktop_minimize() { kwin_minimize "$1"; }
        desktop_close() { kwin_close "$1"; }
        ;;
    gnome-*)
        desktop_start() { start_private_gnome_shell "$workdir"; }
        desktop_stop() { stop_private_gnome_shell; }
        desktop_run() {
            QT_QPA_PLATFORM=wayland "$1" >"$program_log" 2>&1 &
            app_pid=$!
        }
        desktop_area() { gnome_work_area; }
        # Without mutter's maximisation flags, which the client size shows.
        desktop_window() {
            local g
            g=$(gnome_window_geometry "$1") || return 1
            cut -d ' ' -f 1-9 <<<"$g"
        }
        # Mutter lists a new window at the corner before it places it.
        desktop_wait() { gnome_wait_window "$1" "$2" >/dev/null; }
        desktop_click() { gnome_click "$1" "$2"; }
        desktop_minimize() { gnome_minimize "$1"; }
        desktop_close() { gnome_close "$1"; }
        ;;
esac

# click_until CHECK X Y: clicks at (X, Y) until CHECK (a function name) holds,
# given a second after each click; three clicks at most. A nested compositor
# can hand a client the pointer's last move after the click, so that the
# click lands where the pointer was before; a user's hand, never quite
# still, does not meet that.
click_until() {
    local tries
    for tries in 1 2 3; do
        desktop_click "$2" "$3" || return 1
        settles "$1" 1000 && return 0
        echo "a click at ($2, $3) did nothing; again" >&2
    done
    return 1
}

missing=$(missing_tool Xvfb xauth xdotool xwininfo xprop import) || fail "$missing is not installed (make deps)"

# --- the desktop -----------------------------------------------------------------
start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
desktop_start || fail "the desktop did not start"
read -r ax ay aw ah < <(desktop_area) || fail "no work area"
echo "$desktop: work area ${aw}x${ah} at ($ax, $ay)"
(( ah < 768 )) || fail "work area ${aw}x${ah}: the panel takes no room"

# Frame or client rectangle x y w h lies inside the work area.
inside() {
    (( $1 >= ax && $1 + $3 <= ax + aw && $2 >= ay && $2 + $4 <= ay + ah ))
}

# --- the main window -------------------------------------------------------------
desktop_run "$program"
main_seen() { read -r fx fy fw fh cx cy cw ch _ < <(desktop_window "$MAIN_TITLE"); }
desktop_wait "$MAIN_TITLE" 15000 || fail "no '$MAIN_TITLE' window"
main_placed() {
    main_seen || return 1
    (( cw == MAIN_SIZE[0] && ch == MAIN_SIZE[1] )) || return 1
    [[ $desktop == *-x11 ]] || return 0
    local centred=$(( ax + (aw - fw) / 2 ))
    (( fx - centred <= TOLERANCE && centred - fx <= TOLERANCE && fy == ay + 1 ))
}
settles main_placed 5000 \
    || fail "main window ${cw}x${ch} (frame ${fw}x${fh} at ($fx, $fy)): wanted ${MAIN_SIZE[0]}x${MAIN_SIZE[1]}, not maximised, and on X11 centred at y $((ay + 1))"
echo "main frame ${fw}x${fh} at ($fx, $fy), client ${cw}x${ch}"
import -window root "$PWD/$desktop-main.png" 2>/dev/null || true

# --- the settings window ---------------------------------------------------------
settings_seen() {
    read -r sx sy sw sh scx scy scw sch sminimised < <(desktop_window "$SETTINGS_TITLE")
}
# "Ustawienia", the first entry of the menu bar.
click_until settings_seen $((cx + 40)) $((cy + 9)) || fail "a click on 'Ustawienia' did not open the settings window"
desktop_wait "$SETTINGS_TITLE" 5000 || fail "the settings window was not placed"

settings_placed() {
    settings_seen || return 1
    (( sminimised == 0 )) || return 1
    ok_x=$((scx + OK_BUTTON[0])) ok_y=$((scy + sch - OK_BUTTON[1]))
    # The title bar: from the frame's top to the client area's.
    inside "$sx" "$sy" "$sw" $((scy - sy)) && inside "$ok_x" "$ok_y" "${OK_BUTTON[2]}" "${OK_BUTTON[3]}"
}
settles settings_placed 5000 \
    || fail "settings frame ${sw}x${sh} at ($sx, $sy), client ${scw}x${sch} at ($scx, $scy): its title bar or OK outside the work area"
echo "settings frame ${sw}x${sh} at ($sx, $sy), client ${scw}x${sch} at ($scx, $scy)"
import -window root "$PWD/$desktop-settings.png" 2>/dev/null || true

# The desktop's close request for the main window: both stay open.
desktop_close "$MAIN_TITLE" || fail "could not ask the desktop to close the main window"
sleep 0.5
alive "$app_pid" || fail "closing the main window while the settings window was open ended the program"
settings_seen || fail "closing the main window closed the settings window"
main_seen || fail "the main window closed while the settings window was open"

# The desktop minimises the settings window: it comes back, by itself or when
# the main window, which looks blocked, is clicked.
desktop_minimize "$SETTINGS_TITLE" || fail "could not ask the desktop to minimise the settings window"
settings_minimised() { settings_seen && (( sminimised == 1 )); }
if ! settles settings_minimised 2000; then
    # The desktop offers no minimise for it (a modal window on X11), or the
    # program was quicker than this look.
    settles settings_placed 1000 || fail "the settings window is neither minimised nor shown"
    echo "the settings window was not seen minimised: the desktop did not minimise it, or it came back at once"
elif ! settles settings_placed 3000; then
    # A part of the main window that the settings window does not cover.
    if (( scx + scw + 40 < cx + cw )); then px=$((cx + cw - 20)); else px=$((cx + 20)); fi
    desktop_click "$px" $((cy + ch - 20))
    settles settings_placed 5000 || fail "the settings window stayed minimised, also after a click on the main window"
    echo "minimised, the settings window came back after a click on the main window"
else
    echo "minimised, the settings window came back by itself"
fi

settings_gone() { ! desktop_window "$SETTINGS_TITLE" >/dev/null; }
click_until settings_gone $((ok_x + OK_BUTTON[2] / 2)) $((ok_y + OK_BUTTON[3] / 2)) \
    || fail "OK did not close the settings window"

# --- the results window ----------------------------------------------------------
results_seen() { read -r rx ry rw rh _ < <(desktop_window "$RESULTS_TITLE"); }
# "Wyniki", right of "Ustawienia".
click_until results_seen $((cx + 110)) $((cy + 9)) || fail "a click on 'Wyniki' did not open the results window"
results_placed() { results_seen && inside "$rx" "$ry" "$rw" "$rh"; }
settles results_placed 5000 || fail "results frame ${rw}x${rh} at ($rx, $ry) is not inside the work area"
echo "results frame ${rw}x${rh} at ($rx, $ry)"
import -window root "$PWD/$desktop-results.png" 2>/dev/null || true
results_gone() { ! desktop_window "$RESULTS_TITLE" >/dev/null; }
desktop_close "$RESULTS_TITLE" || fail "could not ask the desktop to close the results window"
settles results_gone 3000 || fail "the desktop's close request did not close the results window"

# --- the end -----------------------------------------------------------------------
desktop_close "$MAIN_TITLE" || fail "could not ask the desktop to close the main window"
await_exit "$app_pid" 10000 || fail "the program still runs 10 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"
echo "PASS [$name]: closed with exit code 0"
