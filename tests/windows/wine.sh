#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the build under Wine, in the build's own Wine
# prefix (made by prefix.sh), with Wine's own messages off:
#   wine.sh PROGRAM.exe [ARGS...]
#
# A test program (tst_*.exe) gets a private X server for the Wine desktop of
# the prefix (prefix.sh ... desktop), where it shows its windows through
# Qt's own Windows platform, framed, placed and activated as on Windows
# (Qt's offscreen platform never reports a window exposed under Wine).
# Its log reaches the console through a file: under Wine, QtTest sends what
# it writes to standard output to the debugger.
set -euo pipefail
: "${WINEPREFIX:?names the Wine prefix of the build, made by tests/windows/prefix.sh}"
export WINEDEBUG=${WINEDEBUG:--all}

program=$1
if [[ $(basename "$program") != tst_*.exe ]]; then
    exec wine "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xserver.sh
source "$here/../e2e/xserver.sh"
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-wine-test.XXXXXX")
XVFB_PID=
cleanup() {
    # The tests run one at a time: their Wine session ends with them.
    wineserver -k 2>/dev/null || true
    stop_process "$XVFB_PID"
    rm -rf "$workdir"
}
trap cleanup EXIT
start_private_xvfb 1366x768 "$workdir"

# Windows' platform; Wine does not implement the per-monitor DPI calls.
export QT_QPA_PLATFORM=windows:dpiawareness=1
log=$workdir/test.log
status=0
wine "$@" -o "$(winepath -w "$log" 2>/dev/null)",txt || status=$?
cat "$log"
exit "$status"
