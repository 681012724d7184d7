# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# A private weston for one test, and where its windows stand. Sourced, not
# run, by the Wayland scripts of tests/e2e, after xserver.sh (now_ms, alive).
#
# start_private_weston BACKEND WORKDIR
#   BACKEND: headless (no input devices at all) or x11 (weston's output is a
#   window on the X server in DISPLAY, and the X server's pointer and keyboard
#   become weston's seat, so xdotool drives Wayland clients). Starts weston
#   with the desktop shell at 1366x768 on a socket of its own in a fresh
#   runtime dir under WORKDIR, with its debug interface open; exports
#   XDG_RUNTIME_DIR and WAYLAND_DISPLAY and sets WESTON_PID (the caller stops
#   it). Weston's output goes to WORKDIR/weston.log. Returns non-zero with a
#   message on stderr if the socket is not there within 10 s.
#
# toplevel_geometry TITLE
#   "X Y X2 Y2 CX CY" of the window titled exactly TITLE on weston's output:
#   its surface (client-side decorations included) from X, Y to X2, Y2, and
#   the corner of its client area, which Qt marks opaque inside the
#   decorations. Nothing, and non-zero, while no such window is mapped.
#   Read from the compositor's scene graph, since a Wayland client never
#   learns where it stands.

start_private_weston() {
    local backend=$1 workdir=$2 deadline
    WESTON_PID=
    export XDG_RUNTIME_DIR=$workdir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=welmora-test-$$
    weston --backend="$backend-backend.so" --use-pixman --width=1366 --height=768 \
           --socket="$WAYLAND_DISPLAY" --idle-time=0 --debug --no-config \
           >"$workdir/weston.log" 2>&1 &
    WESTON_PID=$!
    deadline=$(( $(now_ms) + 10000 ))
    until [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; do
        alive "$WESTON_PID" || { echo "weston ended at start" >&2; return 1; }
        (( $(now_ms) < deadline )) || { echo "weston did not open its socket within 10 s" >&2; return 1; }
        sleep 0.05
    done
}

toplevel_geometry() {
    weston-debug scene-graph 2>/dev/null | awk -v title="$1" '
        index($0, "top-level window \x27" title "\x27 of ") { found = 1; next }
        found && /position:/ { gsub(/->|[(),]/, " "); view = $2 " " $3 " " $4 " " $5; next }
        found && /opaque:/ { gsub(/->|[(),:]/, " "); print view, $2, $3; ok = 1; exit }
        found && /View [0-9]+ / { exit }
        END { exit !ok }'
}
