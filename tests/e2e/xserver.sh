# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private Xvfb for one test or benchmark run. Sourced, not run, by
# tests/e2e/run_window_test.sh and bench/startup.sh.
#
# start_private_xvfb WIDTHxHEIGHT WORKDIR
#   Starts Xvfb with one screen of that size at depth 24, on a display it
#   picks itself, reachable only with a fresh cookie. Exports DISPLAY and
#   XAUTHORITY and sets XVFB_PID (the caller stops it). Xvfb's output goes to
#   WORKDIR/xvfb.log. Returns non-zero with a message on stderr if the server
#   is not reachable within 10 s.
#
# Xvfb writes the number of the display it took to the -displayfd
# descriptor, so runs side by side never race for a display number the way
# "pick the first free lock file" does. The server accepts every cookie in its
# file whatever display the entry names; the client looks its cookie up by
# display number, so its entry is written once the number is known.

# --- what the scripts around a private X server share -----------------------

# Milliseconds of wall-clock time; deadlines are taken from it, so a slow
# machine cannot stretch a wait.
now_ms() {
    local t=$EPOCHREALTIME
    t=${t/[.,]/}
    echo $(( t / 1000 ))
}

alive() {
    [[ -n $1 ]] && kill -0 "$1" 2>/dev/null
}

# Ends a process we started: politely, then for good after a second.
stop_process() {
    local pid=$1 tries=0
    alive "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    while alive "$pid" && (( tries++ < 10 )); do sleep 0.1; done
    alive "$pid" && kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

start_private_xvfb() {
    local size=$1 workdir=$2 cookie line display=
    XVFB_PID=
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    # Created here: xauth grumbles about a missing file, and the number is
    # read before the background server's redirection may have run.
    : >"$workdir/server.auth"
    : >"$workdir/client.auth"
    : >"$workdir/display"
    xauth -q -f "$workdir/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || return 1

    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp -auth "$workdir/server.auth" \
         3>"$workdir/display" >"$workdir/xvfb.log" 2>&1 &
    XVFB_PID=$!

    # Ten seconds of wall-clock time, however slowly the loop turns.
    local t=$EPOCHREALTIME deadline
    t=${t/[.,]/}
    deadline=$(( t + 10000000 ))
    while :; do
        t=$EPOCHREALTIME
        (( ${t/[.,]/} < deadline )) || break
        # The number counts once its line is complete.
        if read -r line <"$workdir/display" && [[ $line =~ ^[0-9]+$ ]]; then
            display=$line
            break
        fi
        if ! kill -0 "$XVFB_PID" 2>/dev/null; then
            echo "Xvfb exited before it took a display" >&2
            return 1
        fi
        sleep 0.1
    done
    if [[ -z $display ]]; then
        echo "Xvfb did not take a display within 10 s" >&2
        return 1
    fi

    export XAUTHORITY=$workdir/client.auth
    xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie" || return 1
    export DISPLAY=:$display
    if ! xwininfo -root >/dev/null 2>&1; then
        echo "cannot connect to Xvfb on $DISPLAY" >&2
        return 1
    fi
}
