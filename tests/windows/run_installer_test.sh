#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a Polish user gets it (Wine in a Polish locale,
# tests/windows/locale.sh), under Wine on a private X server with openbox,
# in a fresh Wine prefix:
#  - the installer installs silently (/S): the program and its licence under
#    Program Files, the Start-menu shortcut with its Polish name, the
#    installer's language (Polish) for the uninstaller, the uninstaller
#    registered in
#    "Programs and Features", and the options given on its command line as
#    the computer's defaults (HKLM\Software\Policies\Welmora);
#  - the installed program shows "WelmoraPlus" at its size, its frame
#    centred at the top of the work area;
#  - "Ustawienia" opens the settings window by a real click, and its OK
#    closes it and keeps the options in HKCU\Software\Welmora;
#  - an exercise of the administrator's five blocks is played with real
#    drags and a typed sum (play_by_sight.py);
#  - closing its window ends it with exit code 0;
#  - the next run starts on the options the user kept;
#  - with Locked=true written by reg add, "Ustawienia" shows the
#    administrator's message instead of the window;
#  - the uninstaller (/S) leaves nothing behind but the user's own options.
#
# usage: run_installer_test.sh WINDOWS_BUILD_DIR
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly SETTINGS_TITLE='  Welmora - ustawienia programu'
readonly CLIENT_W=1155 CLIENT_H=699   # at 1366 x 768
readonly KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Welmora'
readonly POLICIES='HKLM\Software\Policies\Welmora'
readonly USER_KEY='HKCU\Software\Welmora'
readonly MESSAGE_TITLE='Welmora - Komunikat'

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xserver.sh
source "$here/../e2e/xserver.sh"
# shellcheck source=locale.sh
source "$here/locale.sh"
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

# Every Windows program of the test runs as a Polish user's.
locales=$build/test-locales
make_locales "$locales" pl_PL.UTF-8 || fail "no Polish locale for Wine"
wine() {
    in_locale "$locales" pl_PL.UTF-8 wine "$@"
}

export WINEPREFIX=$workdir/prefix
bash "$here/prefix.sh" "$WINEPREFIX"
export HOME=$WINEPREFIX/home WINEDEBUG=-all
start_private_xvfb 1366x768 "$workdir"
start_window_manager openbox "$workdir"

installed=$WINEPREFIX/drive_c/Program\ Files/Welmora
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Welmora - dodawanie dla dzieci.lnk"

# reg_value KEY NAME: the value's data, or nothing; a DWORD in decimal.
reg_value() {
    local data
    data=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { print $3 }')
    [[ $data == 0x* ]] && data=$(( data ))
    echo "$data"
}

echo "installing $(basename "$setup") silently, five blocks and feedback on the screen for every user"
wine "$(winepath -w "$setup")" /S /BLOCKS=5 /MAXNUMBER=6 /SHAPES=Kwadraty /FEEDBACK=true
wineserver -w
[[ $(reg_value "$POLICIES" ShowFeedback) == true ]] || fail "the installer did not write ShowFeedback=true"
[[ $(reg_value "$POLICIES" Blocks) == 5 ]] || fail "the installer did not write Blocks=5 to $POLICIES"
[[ $(reg_value "$POLICIES" LargestNumber) == 6 ]] || fail "the installer did not write LargestNumber=6"
[[ $(reg_value "$POLICIES" Shapes) == Kwadraty ]] || fail "the installer did not write Shapes=Kwadraty"
[[ -z $(reg_value "$POLICIES" Locked) ]] || fail "the installer wrote Locked, which it was not given"
for file in welmora.exe LICENSE.txt uninstall.exe; do
    [[ -f $installed/$file ]] || fail "the installer did not install $file"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    wine reg query "$KEY" /v "$value" >/dev/null 2>&1 || fail "the uninstall entry has no $value"
done
# Polish's LANGID, for the uninstaller to speak Polish too.
language=$(wine reg query "$KEY" /v "Installer Language" 2>/dev/null | tr -d '\r') || true
[[ $language =~ REG_SZ\ +1045$ ]] || fail "the installer did not keep Polish (1045) as its language: $language"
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
[[ $(reg_value "$USER_KEY" Blocks) == 5 ]] || fail "OK did not keep Blocks=5 in $USER_KEY"
[[ $(reg_value "$USER_KEY" Shapes) == Kwadraty ]] || fail "OK did not keep Shapes=Kwadraty in $USER_KEY"

echo "playing an exercise"
/usr/bin/python3 "$here/play_by_sight.py" "$id" "$here/../../src/exercise/u_operacje.ui" 1 >"$workdir/play.log" \
    || { cat "$workdir/play.log"; fail "the exercise could not be played"; }
cat "$workdir/play.log"
grep -qx 'blocks 5' "$workdir/play.log" || fail "the exercise after OK did not have the administrator's five blocks"

echo "closing the window"
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
await_exit "$app_pid" 15000 || fail "the program still runs 15 s after its window was closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE"

# run_and_close CHECK: starts the installed program, runs CHECK with its
# window id, closes it.
run_and_close() {
    wine 'C:\Program Files\Welmora\welmora.exe' >"$workdir/program.log" 2>&1 &
    app_pid=$!
    id=$(find_window "$TITLE" 60000) || fail "no window $TITLE"
    "$1" "$id"
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    await_exit "$app_pid" 15000 || fail "the program still runs 15 s after its window was closed"
    app_pid=
    (( EXIT_CODE == 0 )) || fail "exit code $EXIT_CODE"
}

# The user's own options over the administrator's: the next run starts on them.
wine reg add "$USER_KEY" /v Blocks /t REG_DWORD /d 3 /f >/dev/null 2>&1
first_exercise_has_three() {
    /usr/bin/python3 "$here/play_by_sight.py" "$1" "$here/../../src/exercise/u_operacje.ui" --count \
        >"$workdir/count.log" || { cat "$workdir/count.log"; fail "the blocks could not be counted"; }
    grep -qx 'blocks 3' "$workdir/count.log" \
        || fail "the next run did not start on the kept 3 blocks: $(cat "$workdir/count.log")"
}
echo "starting again on the user's kept options"
run_and_close first_exercise_has_three

# The administrator's lock.
wine reg add "$POLICIES" /v Locked /t REG_SZ /d true /f >/dev/null 2>&1
settings_locked() {
    click_in "$1" 40 9 # "Ustawienia"
    message=$(find_window "$MESSAGE_TITLE" 10000) || fail "'Ustawienia' under the lock showed no message"
    sleep 0.5
    import -window root "$PWD/e2e_windows_locked.png" 2>/dev/null || true
    if find_window "$SETTINGS_TITLE" 1000 >/dev/null; then
        fail "the settings window opened under the lock"
    fi
    xdotool windowactivate --sync "$message" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    window_gone "$message" 5000 || fail "Return did not close the message"
}
echo "starting under the administrator's lock"
run_and_close settings_locked

echo "uninstalling silently"
wine 'C:\Program Files\Welmora\uninstall.exe' /S
# The uninstaller starts itself again from %TEMP% and returns at once.
wineserver -w
[[ ! -e $installed ]] || fail "left behind: $(ls -A "$installed")"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is left behind"
if wine reg query "$KEY" >/dev/null 2>&1; then
    fail "the uninstall entry is left behind"
fi
if wine reg query "$POLICIES" >/dev/null 2>&1; then
    fail "the computer's defaults are left behind"
fi
[[ $(reg_value "$USER_KEY" Blocks) == 3 ]] || fail "the uninstaller took the user's own options"
echo "PASS: installed with the computer's defaults, started, settings opened and kept, an exercise" \
    "of five blocks played, closed with exit code 0, started again on the kept options, locked," \
    "uninstalled without a trace but the user's options"
