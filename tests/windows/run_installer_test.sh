#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a user gets it, under Wine on a private X server
# with openbox, in a fresh Wine prefix:
#  - the installer installs silently (/S): the program and its licence under
#    Program Files, the Start-menu shortcut, the uninstaller registered in
#    "Programs and Features";
#  - the installed program shows "WelmoraPlus" at its size, its frame
#    centred at the top of the work area;
#  - "Ustawienia" opens the settings window by a real click, and its OK
#    closes it;
#  - an exercise is played with real drags and a typed sum
#    (play_by_sight.py);
#  - closing its window ends it with exit code 0;
#  - the uninstaller (/S) leaves nothing behind.
#
# usage: run_installer_test.sh WINDOWS_BUILD_DIR
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly CLIENT_W=1155 CLIENT_H=699   # at 1366 x 768
readonly KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Welmora'

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xserver.sh
source "$here/../e2e/xserver.sh"
setup=$(ls "$build"/welmora-*-setup.exe | head -n 1)

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-windows-e2e.XXXXXX")
XVFB_PID=
WM_PID=
app_pid=
cleanup() {
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null || true
    stop_process "$app_pid"
    stop_process "$WM_PID"
    stop_process "$XVFB_PID"
    rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [[ -s $workdir/program.log ]] && tail -n 20 "$workdir/program.log" >&2
    exit 1
}

export WINEPREFIX=$workdir/prefix
bash "$here/prefix.sh" "$WINEPREFIX"
export HOME=$WINEPREFIX/home WINEDEBUG=-all
start_private_xvfb 1366x768 "$workdir"
start_window_manager openbox "$workdir"

installed=$WINEPREFIX/drive_c/Program\ Files/Welmora
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Welmora - dodawanie dla dzieci.lnk"

echo "installing $(basename "$setup") silently"
wine "$(winepath -w "$setup")" /S
wineserver -w
for file in welmora.exe LICENSE.txt uninstall.exe; do
    [[ -f $installed/$file ]] || fail "the installer did not install $file"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    wine reg query "$KEY" /v "$value" >/dev/null 2>&1 || fail "the uninstall entry has no $value"
done
echo "installed: $(wine reg query "$KEY" /v DisplayVersion 2>/dev/null | tr -d '\r' | awk '/DisplayVersion/ {print $3}')"

echo "starting the installed program"
wine 'C:\Program Files\Welmora\welmora.exe' >"$workdir/program.log" 2>&1 &
app_pid=$!
id=$(find_window "$TITLE" 60000) || fail "no window $TITLE"
at_size() {
    read -r w h < <(client_size "$id")
    (( w == CLIENT_W && h == CLIENT_H ))
}
settles at_size 10000 || true
read -r w h < <(client_size "$id")
(( w == CLIENT_W && h == CLIENT_H )) || fail "client area ${w}x${h}, expected ${CLIENT_W}x${CLIENT_H}"
read -r fx fy fw fh < <(frame_of "$id")
read -r ax ay aw ah < <(work_area)
expected_x=$(( ax + (aw - fw) / 2 ))
# The program places its frame as Windows (here Wine) measures it: a Windows
# title bar and border. openbox draws a frame of its own instead, some
# pixels smaller, so the frame openbox draws stands that much lower and
# further in than the one the program placed.
slack=5
(( fy >= ay && fy <= ay + slack )) || fail "frame top $fy, expected the work area's top $ay (+$slack)"
(( fx >= expected_x - slack && fx <= expected_x + slack )) || fail "frame left $fx, expected $expected_x (centred)"
echo "window ${w}x${h}, openbox's frame at $fx,$fy (extents $(cardinals "$id" _NET_FRAME_EXTENTS)), work area $ax,$ay ${aw}x${ah}"
import -window root "$PWD/e2e_windows_installed.png" 2>/dev/null || true

echo "opening the settings window"
click_in "$id" 40 9 # "Ustawienia", the menu's first entry
settings=$(find_window "$SETTINGS_TITLE" 10000) || fail "'Ustawienia' did not open the settings window"
sleep 0.5
import -window root "$PWD/e2e_windows_settings.png" 2>/dev/null || true
click_in "$settings" 93 683 # OK
window_gone "$settings" 5000 || fail "OK did not close the settings window"

echo "playing an exercise"
/usr/bin/python3 "$here/play_by_sight.py" "$id" "$here/../../src/exercise/u_operacje.ui" 1 \
    || fail "the exercise could not be played"

echo "closing the window"
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
await_exit "$app_pid" 15000 || fail "the program still runs 15 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE"

echo "uninstalling silently"
wine 'C:\Program Files\Welmora\uninstall.exe' /S
# The uninstaller starts itself again from %TEMP% and returns at once.
wineserver -w
[[ ! -e $installed ]] || fail "left behind: $(ls -A "$installed")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left behind"
if wine reg query "$KEY" >/dev/null 2>&1; then
    fail "the uninstall entry is left behind"
fi
echo "PASS: installed, started, settings opened and closed, an exercise played," \
    "closed with exit code 0, uninstalled without a trace"
