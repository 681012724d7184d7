#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a native Wayland client: weston's headless back end in
# a private runtime dir, QT_QPA_PLATFORM=wayland. The compositor places the
# windows there, so the program must neither fail nor complain.
#
# usage: run_wayland_test.sh WELMORA_BINARY
#
# Checks that the program starts, that its main window "WelmoraPlus" reaches
# the screen (the compositor's protocol log shows the title set and content
# committed; weston-screenshooter takes a picture of the output), that it is
# still running after a few seconds, and that its error output holds no flood
# of warnings. Weston's headless back end has no input devices, so the menus
# are driven by run_wayland_dialogs_test.sh, under weston's X11 back end.
# Leaves e2e_wayland.png in the working directory.
set -euo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 WELMORA_BINARY" >&2; exit 2; }
program=$1
readonly MAIN_TITLE=WelmoraPlus
readonly MAX_STDERR_LINES=20 # a flood is hundreds

name=e2e_wayland
program_log=$PWD/$name.log
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-wayland.XXXXXX")
weston_pid=
debug_pid=
app_pid=

# shellcheck source=xserver.sh
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
# shellcheck source=weston.sh
source "$(dirname "${BASH_SOURCE[0]}")/weston.sh"

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_log ]] && { echo "--- program output ---" >&2; tail -n 30 "$program_log" >&2; }
    [[ -s $workdir/weston.log ]] && { echo "--- weston output ---" >&2; tail -n 15 "$workdir/weston.log" >&2; }
    exit 1
}
cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_process "$debug_pid"
    stop_process "$weston_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

missing=$(missing_tool weston weston-debug weston-screenshooter) || fail "$missing is not installed (make deps)"

# A private runtime dir and socket: nothing of a desktop session is used.
unset DISPLAY
start_private_weston headless "$workdir" || { weston_pid=${WESTON_PID:-}; fail "no compositor"; }
weston_pid=$WESTON_PID

# The compositor's own record of what its clients say.
weston-debug proto >"$workdir/proto.log" 2>&1 &
debug_pid=$!
sleep 0.3

export QT_QPA_PLATFORM=wayland
"$program" >"$program_log" 2>"$workdir/stderr.log" &
app_pid=$!

shown() {
    grep -q "xdg_toplevel@[0-9]*\.set_title(\"$MAIN_TITLE\")" "$workdir/proto.log" \
        && grep -q 'wl_surface@[0-9]*\.commit()' "$workdir/proto.log"
}
deadline=$(( $(now_ms) + 15000 ))
until shown; do
    alive "$app_pid" || { rc=0; wait "$app_pid" || rc=$?; app_pid=; fail "the program ended (exit code $rc) before showing its window"; }
    (( $(now_ms) < deadline )) || fail "no window titled '$MAIN_TITLE' reached the compositor within 15 s"
    sleep 0.1
done
echo "'$MAIN_TITLE' is on the compositor's screen"

sleep 2
alive "$app_pid" || fail "the program ended by itself"
( cd "$workdir" && weston-screenshooter >/dev/null 2>&1 ) || true
shot=$(ls "$workdir"/wayland-screenshot-*.png 2>/dev/null | head -n 1 || true)
if [[ -n $shot ]]; then
    cp "$shot" "$PWD/$name.png"
    echo "Screenshot: $PWD/$name.png"
fi

cat "$workdir/stderr.log" >>"$program_log"
lines=$(grep -cv -e 'No audio device' -e 'PulseAudio' -e '^$' "$workdir/stderr.log" || true)
(( lines <= MAX_STDERR_LINES )) || fail "$lines lines on stderr under Wayland: $(sort "$workdir/stderr.log" | uniq -c | sort -rn | head -n 3)"
echo "PASS [$name]: shown, running, $lines lines of warnings"
