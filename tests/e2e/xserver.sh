# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private Xvfb for one test or benchmark run, and what the scripts that
# drive windows in it share. Sourced, not run, by the scripts of tests/e2e
# and by bench/startup.sh.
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

# Ends a process we started and, first, the processes it started in turn,
# the youngest first (the accessibility bus launcher's bus and registry).
stop_tree() {
    local pid=$1 child
    alive "$pid" || return 0
    for child in $(pgrep -P "$pid" 2>/dev/null || true); do
        stop_tree "$child"
    done
    stop_process "$pid"
}

# start_session_bus WORKDIR
#   A D-Bus session bus of our own at WORKDIR/session-bus, for the
#   accessibility bus to be found through. Exports DBUS_SESSION_BUS_ADDRESS
#   and sets BUS_PID (the caller stops it); non-zero if it does not answer
#   within 10 s.
start_session_bus() {
    local workdir=$1 deadline
    dbus-daemon --session --nofork --address="unix:path=$workdir/session-bus" --print-address=3 \
        3>"$workdir/bus-address" >"$workdir/dbus.log" 2>&1 &
    BUS_PID=$!
    deadline=$(( $(now_ms) + 10000 ))
    until [[ -s $workdir/bus-address ]]; do
        (( $(now_ms) < deadline )) && alive "$BUS_PID" || return 1
        sleep 0.05
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$workdir/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# missing_tool TOOL...
#   Prints the first of the commands that is not installed and returns
#   non-zero; prints nothing when all are there.
missing_tool() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "$tool"; return 1; }
    done
}

# missing_accessibility_tools
#   Prints the first tool that an accessibility client test needs and does
#   not find (the session bus, the accessibility bus, the system's python
#   with pyatspi, xdotool) and returns non-zero; prints nothing when all are
#   there.
missing_accessibility_tools() {
    missing_tool dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3 xdotool || return 1
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo python3-pyatspi; return 1; }
}

# start_accessibility WORKDIR
#   The accessibility bus, found through the session bus of
#   start_session_bus (or one already there), and what makes a Qt program
#   started from this shell join it on X11. Sets LAUNCHER_PID (the caller
#   stops it); the launcher's output goes to WORKDIR/at-spi.log.
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$1/at-spi.log" 2>&1 &
    LAUNCHER_PID=$!
    export QT_QPA_PLATFORM=xcb
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export QT_ACCESSIBILITY=1
    export NO_AT_BRIDGE=0
}

# Polls the check $1 (a function name) for up to $2 ms: a window manager or
# compositor frames, places and moves windows a moment after they are mapped.
settles() {
    local deadline=$(( $(now_ms) + $2 ))
    until "$1"; do
        (( $(now_ms) < deadline )) || return 1
        sleep 0.05
    done
}

# Waits at most $2 ms for the process $1, which this shell started, to end,
# and sets EXIT_CODE to its exit code; non-zero if it still runs.
await_exit() {
    local deadline=$(( $(now_ms) + $2 ))
    while alive "$1" && (( $(now_ms) < deadline )); do sleep 0.1; done
    alive "$1" && return 1
    EXIT_CODE=0
    wait "$1" || EXIT_CODE=$?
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

# --- windows on the private server ------------------------------------------

# The id of the visible window titled exactly $1, waiting at most $2 ms.
find_window() {
    local title=$1 deadline=$(( $(now_ms) + $2 )) id
    while (( $(now_ms) < deadline )); do
        for id in $(xdotool search --onlyvisible --name "$title" 2>/dev/null || true); do
            if xwininfo -id "$id" 2>/dev/null | head -n 3 | grep -qF "\"$title\""; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# Waits at most $2 ms for the window $1 to be gone from the screen.
window_gone() {
    local deadline=$(( $(now_ms) + $2 ))
    while (( $(now_ms) < deadline )); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
        sleep 0.05
    done
    return 1
}

# "X Y" of the window's client area on the screen.
origin() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info") $(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")"
}

# "WIDTH HEIGHT" of the window's client area.
client_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}'
}

# A click at (x, y) inside window $1.
click_in() {
    local x y
    read -r x y < <(origin "$1")
    xdotool mousemove $((x + $2)) $((y + $3)) click 1
}

# open_about_window MAIN TITLE
#   Clicks "o programie" in the menu of the main window MAIN and prints the
#   id of the about window titled TITLE. The entry stands right of the
#   blank spacer, where the style puts it ("Wyniki" took some of the
#   blanks, not the entry's place): the menu is tried from x = 500
#   rightwards.
open_about_window() {
    local main=$1 title=$2 width x about
    read -r width _ < <(client_size "$main")
    for x in $(seq 500 20 $((width - 20))); do
        click_in "$main" "$x" 9
        if about=$(find_window "$title" 400); then
            echo "$about"
            return 0
        fi
    done
    return 1
}

# --- a window manager on the private server ----------------------------------

# The numbers of a CARDINAL property, blank-separated; nothing if unset.
# $1 is a window id, or -root.
cardinals() {
    local where=(-id "$1")
    [[ $1 == -root ]] && where=(-root)
    xprop "${where[@]}" "$2" 2>/dev/null | awk -F' = ' '/= / {gsub(/,/, "", $2); print $2}'
}

# "X Y WIDTH HEIGHT" of the current desktop's work area (_NET_WORKAREA), or
# the whole screen where no window manager sets one.
work_area() {
    local area
    read -r -a area <<<"$(cardinals -root _NET_WORKAREA)"
    if (( ${#area[@]} >= 4 )); then
        echo "${area[@]:0:4}"
    else
        xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print 0, 0, w, h}'
    fi
}

# "X Y WIDTH HEIGHT" of the outer frame around window $1: its client area
# grown by _NET_FRAME_EXTENTS (none: the client area itself).
frame_of() {
    local x y w h e
    read -r x y < <(origin "$1")
    read -r w h < <(client_size "$1")
    read -r -a e <<<"$(cardinals "$1" _NET_FRAME_EXTENTS)"
    (( ${#e[@]} == 4 )) || e=(0 0 0 0)
    # left, right, top, bottom
    echo $((x - e[0])) $((y - e[2])) $((w + e[0] + e[1])) $((h + e[2] + e[3]))
}

# start_window_manager KIND WORKDIR
#   KIND: openbox, icewm-top or icewm-bottom (icewm with its task bar at that
#   edge, and windows placed where they ask to be), or icewm-default (icewm as
#   installed: task bar at the bottom, windows taller than the work area moved
#   up by the manager). Runs it with a home and configuration of its own under WORKDIR,
#   sets WM_PID (the caller stops it) and returns once the manager has
#   claimed the screen (and, for icewm, its task bar has taken its edge off
#   the work area), or non-zero after 15 s.
start_window_manager() {
    local kind=$1 workdir=$2 deadline
    WM_PID=
    mkdir -p "$workdir/home" "$workdir/config"
    case $kind in
        openbox)
            HOME=$workdir/home XDG_CONFIG_HOME=$workdir/config \
                openbox --sm-disable >"$workdir/wm.log" 2>&1 &
            ;;
        icewm-default)
            # An empty configuration folder of its own: the user's is not read.
            mkdir -p "$workdir/icewm"
            HOME=$workdir/home XDG_CONFIG_HOME=$workdir/config ICEWM_PRIVCFG=$workdir/icewm \
                icewm >"$workdir/wm.log" 2>&1 &
            ;;
        icewm-top|icewm-bottom)
            mkdir -p "$workdir/icewm"
            # LimitPosition=0: by default icewm moves every window whose
            # client area is taller than the work area up to the area's top,
            # title bar above it, whatever the program asks for; these set-ups
            # look at where the program itself asks its windows to stand
            # (icewm-default looks at what a user of icewm gets).
            printf 'TaskBarAtTop=%d\nTaskBarAutoHide=0\nShowTaskBar=1\nLimitPosition=0\n' \
                "$([[ $kind == icewm-top ]] && echo 1 || echo 0)" >"$workdir/icewm/preferences"
            HOME=$workdir/home XDG_CONFIG_HOME=$workdir/config ICEWM_PRIVCFG=$workdir/icewm \
                icewm >"$workdir/wm.log" 2>&1 &
            ;;
        *)
            echo "no such window manager set-up: $kind" >&2
            return 1
            ;;
    esac
    WM_PID=$!
    deadline=$(( $(now_ms) + 15000 ))
    while (( $(now_ms) < deadline )); do
        alive "$WM_PID" || { echo "$kind ended at start:" >&2; tail -n 5 "$workdir/wm.log" >&2; return 1; }
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            local area
            read -r -a area <<<"$(work_area)"
            [[ $kind != icewm-* ]] && return 0
            # The task bar is up once the work area is shorter than the screen.
            (( ${#area[@]} == 4 && area[3] < $(xwininfo -root | awk '/^ *Height:/ {print $2}') )) && return 0
        fi
        sleep 0.1
    done
    echo "$kind did not take the screen within 15 s" >&2
    return 1
}
