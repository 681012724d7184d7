#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a native Wayland client, driven with real clicks and
# keys: weston's X11 back end in a private Xvfb at 1366x768, so the X
# server's pointer and keyboard (moved with xdotool) are weston's seat; the
# program itself talks only Wayland (QT_QPA_PLATFORM=wayland, no DISPLAY).
# Weston places the windows where it likes; where they stand is read from
# its scene graph.
#
# usage: run_wayland_dialogs_test.sh WELMORA_BINARY
#
# Checks: a click on "Ustawienia" opens the settings window; a click on the
# blocked main window leaves the settings window above it; Esc and the
# close button of the window's title bar leave it open; OK closes it and
# lays out a new exercise (the blocks' area changes); "o programie" opens the
# about window and its OK closes it; the close button of the main window
# ends the program with exit code 0; no flood of warnings on stderr.
# Leaves e2e_wayland_dialogs-settings.png in the working directory.
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 WELMORA_BINARY" >&2; exit 2; }
program=$1

readonly MAIN_TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly ABOUT_TITLE='  O programie...'
# The settings window's OK button in its client area: left, distance of its
# top from the area's bottom (it stays with the bottom when the options
# scroll), width, height.
readonly OK_BUTTON=(25 87 137 54)
# The bottom border that Qt's own decorations draw under a client area.
readonly BOTTOM_BORDER=3
# Where Qt draws the close button of a window's title bar, from the top right
# corner of the surface.
readonly CLOSE_FROM_RIGHT=18 CLOSE_FROM_TOP=14
readonly MAX_STDERR_LINES=20 # a flood is hundreds

name=e2e_wayland_dialogs
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-wayland.XXXXXX")
xvfb_pid=
weston_pid=
app_pid=

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
# shellcheck source=weston.sh
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $workdir/stderr.log ]] && { echo "--- program output ---" >&2; tail -n 30 "$workdir/stderr.log" >&2; }
    [[ -s $workdir/weston.log ]] && { echo "--- weston output ---" >&2; tail -n 15 "$workdir/weston.log" >&2; }
    weston-debug scene-graph 2>/dev/null | grep -A2 'top-level window' >&2 || true
    import -window root "$PWD/$name-failure.png" 2>/dev/null || true
    exit 1
}
cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$weston_pid"
    stop_process "$xvfb_pid"
    [[ -s $workdir/stderr.log ]] && cp "$workdir/stderr.log" "$program_log"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

missing=$(missing_tool Xvfb xauth xdotool xwininfo import compare weston weston-debug) || fail "$missing is not installed (make deps)"

# One row more than weston's output: room for the pointer outside it.
start_private_xvfb 1366x769 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID
start_private_weston x11 "$workdir" || { weston_pid=${WESTON_PID:-}; fail "no compositor"; }
weston_pid=$WESTON_PID
# Weston's output on the X screen: its pixel (0, 0) is the output's.
deadline=$(( $(now_ms) + 10000 ))
until output=$(xwininfo -name "Weston Compositor - screen0" 2>/dev/null) \
        && grep -q 'Map State: IsViewable' <<<"$output"; do
    (( $(now_ms) < deadline )) || fail "weston's output window did not appear"
    sleep 0.05
done
out_x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$output")
out_y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$output")
# Weston follows the X pointer only once the pointer has entered its window,
# and a window mapped under the pointer is not always entered: the pointer
# leaves it and comes back.
xdotool mousemove --sync "$out_x" $((out_y + 768)) mousemove --sync $((out_x + 683)) $((out_y + 384))

QT_QPA_PLATFORM=wayland DISPLAY='' "$program" >"$workdir/stderr.log" 2>&1 &
app_pid=$!

# Waits at most $2 ms for the window titled $1 and prints its geometry (see
# toplevel_geometry).
wait_toplevel() {
    local deadline=$(( $(now_ms) + $2 ))
    while (( $(now_ms) < deadline )); do
        toplevel_geometry "$1" && return 0
        alive "$app_pid" || return 1
        sleep 0.05
    done
    return 1
}
# Waits at most $2 ms for the window titled $1 to be gone.
wait_gone() {
    local deadline=$(( $(now_ms) + $2 ))
    while (( $(now_ms) < deadline )); do
        toplevel_geometry "$1" >/dev/null || return 0
        sleep 0.05
    done
    return 1
}
# A click at (x, y) of weston's output.
click_at() {
    xdotool mousemove $((out_x + $1)) $((out_y + $2)) click 1
}
# The pointer out of the way, on the desktop's bottom right corner, so that
# neither it nor a hover effect shows in a picture.
park_pointer() {
    xdotool mousemove $((out_x + 1365)) $((out_y + 767))
}
# The number of pixels in which pictures $1 and $2 differ; non-zero with a
# message where they cannot be compared.
differing_pixels() {
    local n
    n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [[ $n =~ ^[0-9]+$ ]] || { echo "could not compare $1 and $2: $n" >&2; return 1; }
    echo "$n"
}
# The blocks' area of the main window (between its two lines) as a picture
# in $1, once it holds still: weston fades windows in and out.
blocks_area() {
    local w=$(( mx2 - mx - 2 * (mcx - mx) )) deadline=$(( $(now_ms) + 5000 )) n
    local crop="$((w - 10))x380+$((out_x + mcx + 5))+$((out_y + mcy + 110))"
    park_pointer
    import -window root -crop "$crop" +repage "$1"
    while (( $(now_ms) < deadline )); do
        sleep 0.2
        import -window root -crop "$crop" +repage "$workdir/again.png"
        n=$(differing_pixels "$1" "$workdir/again.png") || fail "pictures of the blocks' area"
        (( n == 0 )) && return 0
        mv "$workdir/again.png" "$1"
    done
    fail "the main window's blocks' area did not hold still within 5 s"
}
still_open() {
    sleep 0.5
    toplevel_geometry "$SETTINGS_TITLE" >/dev/null || fail "$1 closed the settings window"
}

geometry=$(wait_toplevel "$MAIN_TITLE" 15000) || fail "no window titled '$MAIN_TITLE' on weston's screen within 15 s"
read -r mx my mx2 my2 mcx mcy <<<"$geometry"
echo "main window at ($mx, $my) - ($mx2, $my2), client area from ($mcx, $mcy)"
blocks_area "$workdir/before.png"

# --- the settings window ---------------------------------------------------------
# The menu's first entry, "Ustawienia", at the left of the menu bar.
click_at $((mcx + 40)) $((mcy + 9))
geometry=$(wait_toplevel "$SETTINGS_TITLE" 5000) || fail "'Ustawienia' did not open the settings window"
read -r sx sy sx2 sy2 scx scy <<<"$geometry"
echo "settings window at ($sx, $sy) - ($sx2, $sy2)"

# A click on the blocked main window, below its blocks where the settings
# window does not cover it: the settings window stays above it (weston lists
# the views of a layer top first).
if (( mcx + 10 < sx )); then px=$((mcx + 10)); else px=$((mx2 - 10)); fi
click_at "$px" $((my2 - 10))
sleep 0.5
order=$(weston-debug scene-graph 2>/dev/null | grep -o "top-level window '[^']*'")
[[ $(head -n 1 <<<"$order") == "top-level window '$SETTINGS_TITLE'" ]] \
    || fail "a click on the main window put it above the settings window: $(tr '\n' ' ' <<<"$order")"
still_open "a click on the main window"
import -window root "$PWD/$name-settings.png" 2>/dev/null || true

# Keys go to the active window; a click on the settings window makes it so.
click_at $((scx + 300)) $((scy + 5))
xdotool key Escape
still_open "Esc"
click_at $((sx2 - CLOSE_FROM_RIGHT)) $((sy + CLOSE_FROM_TOP))
still_open "the close button of its title bar"

ok_y=$((sy2 - BOTTOM_BORDER - OK_BUTTON[1]))
(( sy >= 0 && ok_y + OK_BUTTON[3] <= 768 )) || fail "the settings window's title bar or OK button is off the screen (window from y $sy to $sy2)"
click_at $((scx + OK_BUTTON[0] + OK_BUTTON[2] / 2)) $((ok_y + OK_BUTTON[3] / 2))
wait_gone "$SETTINGS_TITLE" 3000 || fail "OK did not close the settings window"
blocks_area "$workdir/after.png"
changed=$(differing_pixels "$workdir/before.png" "$workdir/after.png") || fail "pictures of the blocks' area"
(( changed > 0 )) || fail "OK did not lay out a new exercise: the blocks' area is unchanged"
echo "settings: opened, stayed above the main window, Esc and its close button ignored, OK closed it and $changed pixels of the blocks' area changed"

# --- the about window -------------------------------------------------------------
# "o programie" stands right of the 111-blank spacer.
found=
for x in $(seq 500 20 $((mx2 - mcx - 20))); do
    click_at $((mcx + x)) $((mcy + 9))
    if geometry=$(wait_toplevel "$ABOUT_TITLE" 400); then found=1; break; fi
done
[[ -n $found ]] || fail "'o programie' did not open the about window"
read -r bx by bx2 by2 bcx bcy <<<"$geometry"
echo "about window at ($bx, $by) - ($bx2, $by2)"
click_at $((bcx + 332)) $((bcy + 332)) # OK
wait_gone "$ABOUT_TITLE" 3000 || fail "OK did not close the about window"

# --- the end -----------------------------------------------------------------------
click_at $((mx2 - CLOSE_FROM_RIGHT)) $((my + CLOSE_FROM_TOP))
await_exit "$app_pid" 10000 || fail "the program still runs 10 s after the close button of its window was clicked"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE after closing the main window"

lines=$(grep -cv -e 'No audio device' -e 'PulseAudio' -e '^$' "$workdir/stderr.log" || true)
(( lines <= MAX_STDERR_LINES )) || fail "$lines lines on stderr under Wayland: $(sort "$workdir/stderr.log" | uniq -c | sort -rn | head -n 3)"
echo "PASS [$name]: closed with exit code 0, $lines lines of warnings"
