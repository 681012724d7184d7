# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# A private KDE Plasma desktop (KWin and plasmashell with its default
# panel) for one test, and where KWin puts the windows. Sourced, not run, by
# the scripts of tests/e2e, after xserver.sh (now_ms, alive, stop_process,
# stop_tree, start_session_bus, work_area, origin, client_size).
#
# start_private_kwin MODE WORKDIR
#   MODE: wayland (kwin_wayland windowed on the X server in DISPLAY, one
#   output of the X screen's size; the X server's pointer and keyboard,
#   moved with xdotool, are KWin's seat) or x11 (kwin_x11 managing the X
#   server in DISPLAY itself). DISPLAY must name a private Xvfb
#   (start_private_xvfb). Starts a session bus of its own (start_session_bus,
#   sets BUS_PID), KWin (sets KWIN_PID) and plasmashell (sets PLASMA_PID),
#   the desktop with a home, configuration, data, cache and runtime dir of
#   its own under WORKDIR, exactly as a first log-in makes them; returns once
#   plasmashell's panel has taken its edge off the work area. Exports
#   XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS, and WAYLAND_DISPLAY in
#   wayland mode (unset in x11 mode, where DISPLAY is the one a client
#   needs). Sets KWIN_MODE, KWIN_LOG, KWIN_START_MS (how long it all took
#   to start) and KWIN_OUT_X / KWIN_OUT_Y, where
#   KWin's output starts on the X screen: a pixel (x, y) of the desktop is
#   (KWIN_OUT_X + x, KWIN_OUT_Y + y) for xdotool. The output of KWin and
#   plasmashell goes to WORKDIR/kwin.log and WORKDIR/plasmashell.log.
#   Returns non-zero with a message on stderr if any of it is not up within
#   its time.
#
# stop_private_kwin
#   Stops plasmashell, KWin and the session bus (with the services the bus
#   started for them) by their pids. Leaves the X server alone.
#
# kwin_script BODY
#   Runs the JavaScript BODY inside KWin (KWin's scripting, loaded over
#   D-Bus) and prints what it passed to out(), one line each. Non-zero if
#   KWin did not finish it within 5 s.
#
# kwin_work_area
#   "X Y WIDTH HEIGHT" of the area KWin maximises windows into on the
#   current desktop: the screen less the panel.
#
# kwin_window_geometry TITLE
#   "FX FY FW FH CX CY CW CH MINIMISED" of the window titled TITLE: its
#   frame (title bar and borders included) and its client area on the
#   desktop, and 1 if it is minimised, else 0. Nothing, and non-zero, while
#   KWin manages no such window.
#
# kwin_window_info TITLE
#   Key=value lines about the window titled TITLE as KWin sees it: the
#   geometry above, whether it has a title bar (decorated), may be
#   minimised or closed by the user (minimizable, closeable), resized
#   (resizeable), is modal, transient and for which window. Non-zero while
#   no such window exists.
#
# await_kwin_window TITLE MS
#   Waits at most MS ms for KWin to manage (and so to have placed) a window
#   titled TITLE, and prints its kwin_window_geometry.
#
# kwin_minimize TITLE / kwin_close TITLE / kwin_activate TITLE
#   What a user does through the desktop rather than through the program:
#   the minimise button of the title bar, its close button (KWin asks the
#   program to close the window, as the button does) and a click on the
#   window's entry in the task manager (KWin activates the window, bringing
#   it back if minimised). Non-zero if there is no such window. Like the
#   buttons, KWin does nothing to a window that may not be minimised or
#   closed (see kwin_window_info): look at the outcome, not at the status.
#
# kwin_click X Y
#   A click of the first button at the desktop's pixel (X, Y), once KWin
#   has seen the pointer there: a click sent with the move can reach the
#   window under the pointer's old place.
#
# kwin_minimized TITLE
#   Returns 0 if the window titled TITLE is minimised, 1 if it is shown,
#   2 if there is no such window.
#
# In wayland mode KWin runs no Xwayland: the program under test is a
# Wayland client (QT_QPA_PLATFORM=wayland). DISPLAY still names the X server
# beneath KWin, for xdotool and screenshots; an X11 client would open its
# window there, outside the desktop. A client area read on Wayland is the
# program's surface, which is the client area as long as KWin draws the
# title bar (decorated=1); a window that draws its own has them in it.
#
# Titles are compared as KWin keeps them: blanks at either end dropped and
# runs of blanks made one, and without the " <2>" KWin adds to a second
# window of the same title.
#
# kwin_wayland carries a file capability (cap_sys_nice) that a sandbox's
# bounding set may not allow, in which case the kernel refuses to run it; a
# plain copy, which has none, runs anywhere. The copy keeps its name: KWin's
# own Qt platform plugin loads only into a program called kwin_wayland.

# --- starting and stopping ---------------------------------------------------

start_private_kwin() {
    local mode=$1 workdir=$2 deadline started screen_height rc
    KWIN_PID='' PLASMA_PID='' BUS_PID='' KWIN_MODE=$mode KWIN_OUT_X=0 KWIN_OUT_Y=0
    KWIN_WORKDIR=$workdir
    KWIN_LOG=$workdir/kwin.log
    KWIN_SCRIPT_COUNT=0
    case $mode in
        wayland|x11) ;;
        *) echo "no such KWin mode: $mode (wayland or x11)" >&2; return 1 ;;
    esac
    [[ -n ${DISPLAY:-} ]] || { echo "start_private_kwin needs DISPLAY (start_private_xvfb)" >&2; return 1; }
    started=$(now_ms)
    screen_height=$(xwininfo -root | awk '/^ *Height:/ {print $2}')

    # The desktop's own files, all fresh: what plasmashell and KWin find
    # there is what a new user gets.
    local home=$workdir/home config=$workdir/config data=$workdir/data cache=$workdir/cache
    mkdir -p "$home" "$config" "$data" "$cache" "$workdir/kwin-scripts"
    export XDG_RUNTIME_DIR=$workdir/runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR" || return 1
    # What a Plasma log-in sets for the desktop's own programs; the
    # variables go to them alone, and to what the bus starts for them.
    # Every process of the desktop, and every one they start in turn, even
    # those that leave their parent (the services the bus starts, KIO's
    # workers), inherits the tag; stop_private_kwin finds them by it.
    KWIN_TAG=$$-$(now_ms)-$RANDOM
    local desktop_env=(HOME="$home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data"
                       XDG_CACHE_HOME="$cache" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR"
                       XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE
                       KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
                       WELMORA_DESKTOP_RUN="$KWIN_TAG")
    # What a KWin script prints is a debug message of the "js" category on
    # KWin's stderr: kept on, and in the plain form, whatever the caller's
    # environment says.
    local kwin_env=(QT_LOGGING_RULES=js.debug=true
                    QT_MESSAGE_PATTERN='%{if-category}%{category}: %{endif}%{message}')

    # The bus hands its own environment to the services it starts on
    # demand (kded5, kactivitymanagerd, ...), so it gets the desktop's; on
    # Wayland they are Wayland clients of KWin, and never see the X server
    # under it (kded's keyboard module would set its layout there).
    local wayland_name=welmora-kwin-$$
    if [[ $mode == wayland ]]; then
        export -n DISPLAY
        HOME=$home XDG_CONFIG_HOME=$config XDG_DATA_HOME=$data XDG_CACHE_HOME=$cache \
        XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
        WELMORA_DESKTOP_RUN=$KWIN_TAG WAYLAND_DISPLAY=$wayland_name QT_QPA_PLATFORM=wayland \
            start_session_bus "$workdir"
        rc=$?
        export DISPLAY
    else
        HOME=$home XDG_CONFIG_HOME=$config XDG_DATA_HOME=$data XDG_CACHE_HOME=$cache \
        XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
        WELMORA_DESKTOP_RUN=$KWIN_TAG QT_QPA_PLATFORM=xcb \
            start_session_bus "$workdir"
        rc=$?
    fi
    (( rc == 0 )) || { echo "no session bus for the desktop" >&2; return 1; }

    if [[ $mode == wayland ]]; then
        mkdir -p "$workdir/bin"
        cp /usr/bin/kwin_wayland "$workdir/bin/kwin_wayland" || return 1
        export WAYLAND_DISPLAY=$wayland_name
        # --no-lockscreen: KWin Wayland locks the screen itself after some
        # idle minutes, which would hide every window from a slow test; it
        # changes nothing about where windows go.
        env "${desktop_env[@]}" "${kwin_env[@]}" "$workdir/bin/kwin_wayland" --x11-display "$DISPLAY" \
            --width "$(xwininfo -root | awk '/^ *Width:/ {print $2}')" --height "$screen_height" \
            --socket "$WAYLAND_DISPLAY" --no-lockscreen >"$KWIN_LOG" 2>&1 &
        KWIN_PID=$!
        deadline=$(( $(now_ms) + 15000 ))
        until [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && kwin_on_bus; do
            alive "$KWIN_PID" || { echo "kwin_wayland ended at start:" >&2; tail -n 5 "$KWIN_LOG" >&2; return 1; }
            (( $(now_ms) < deadline )) || { echo "kwin_wayland did not open its socket within 15 s" >&2; return 1; }
            sleep 0.05
        done
        # Where the output window stands on the X screen (at the corner
        # while no window manager runs there, but read, not assumed).
        local out
        until out=$(kwin_output_window) && [[ -n $out ]]; do
            (( $(now_ms) < deadline )) || { echo "kwin_wayland's output window did not appear" >&2; return 1; }
            sleep 0.05
        done
        # shellcheck disable=SC2034 # for the scripts that source this file
        read -r KWIN_OUT_X KWIN_OUT_Y < <(origin "$out")
        env -u DISPLAY "${desktop_env[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
            plasmashell --no-respawn >"$workdir/plasmashell.log" 2>&1 &
        PLASMA_PID=$!
    else
        unset WAYLAND_DISPLAY
        env "${desktop_env[@]}" "${kwin_env[@]}" kwin_x11 --replace >"$KWIN_LOG" 2>&1 &
        KWIN_PID=$!
        deadline=$(( $(now_ms) + 15000 ))
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && kwin_on_bus; do
            alive "$KWIN_PID" || { echo "kwin_x11 ended at start:" >&2; tail -n 5 "$KWIN_LOG" >&2; return 1; }
            (( $(now_ms) < deadline )) || { echo "kwin_x11 did not take the screen within 15 s" >&2; return 1; }
            sleep 0.05
        done
        env "${desktop_env[@]}" QT_QPA_PLATFORM=xcb \
            plasmashell --no-respawn >"$workdir/plasmashell.log" 2>&1 &
        PLASMA_PID=$!
    fi

    # The panel is up once KWin keeps its edge out of the work area.
    local area=()
    deadline=$(( $(now_ms) + 45000 ))
    while :; do
        alive "$KWIN_PID" || { echo "KWin ended while plasmashell started:" >&2; tail -n 5 "$KWIN_LOG" >&2; return 1; }
        alive "$PLASMA_PID" || { echo "plasmashell ended at start:" >&2; tail -n 5 "$workdir/plasmashell.log" >&2; return 1; }
        if [[ $mode == x11 ]]; then
            read -r -a area <<<"$(work_area)"
        else
            read -r -a area <<<"$(kwin_work_area 2>/dev/null)"
        fi
        (( ${#area[@]} == 4 && area[3] < screen_height )) && break
        (( $(now_ms) < deadline )) || { echo "plasmashell's panel did not take its edge within 45 s" >&2; return 1; }
        sleep 0.2
    done
    # shellcheck disable=SC2034 # for the scripts that source this file
    KWIN_START_MS=$(( $(now_ms) - started ))
}

stop_private_kwin() {
    local pid
    stop_process "${PLASMA_PID:-}"
    for pid in $(kwin_desktop_pids); do
        [[ $pid == "${KWIN_PID:-}" || $pid == "${BUS_PID:-}" ]] || stop_process "$pid"
    done
    stop_tree "${KWIN_PID:-}"
    stop_tree "${BUS_PID:-}"
    for pid in $(kwin_desktop_pids); do
        stop_process "$pid"
    done
}

# The pids of the processes that carry this desktop's tag.
kwin_desktop_pids() {
    local environ pid
    [[ -n ${KWIN_TAG:-} ]] || return 0
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        grep -qzxF "WELMORA_DESKTOP_RUN=$KWIN_TAG" "$environ" 2>/dev/null && echo "$pid"
    done
}

# Whether KWin has taken its name on the session bus, where its scripting is.
kwin_on_bus() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.KWin 2>/dev/null | grep -q true
}

# The id of kwin_wayland's output window on the X screen.
kwin_output_window() {
    xwininfo -root -children 2>/dev/null \
        | awk -v name="\"KDE Wayland Compositor ($WAYLAND_DISPLAY)" 'index($0, name) {print $1; exit}'
}

# --- asking KWin -------------------------------------------------------------

kwin_script() {
    local body=$1 token file reply id deadline
    KWIN_SCRIPT_COUNT=$(( ${KWIN_SCRIPT_COUNT:-0} + 1 ))
    token=welmora-$$-$KWIN_SCRIPT_COUNT-$RANDOM
    file=$KWIN_WORKDIR/kwin-scripts/$token.js
    # print() reaches KWin's stderr, a line at a time; each line carries the
    # token, so the script's answer is picked out of KWin's own output, and
    # the last line says the script has run to its end.
    cat >"$file" <<EOF
function out(s) { print("$token " + s); }
function same(title, caption) {
    var t = title.replace(/\\s+/g, " ").trim();
    return caption === t || caption.indexOf(t + " <") === 0 && /^ <[0-9]+>\$/.test(caption.substring(t.length));
}
function windowTitled(title) {
    var all = workspace.clientList();
    for (var i = 0; i < all.length; i++) {
        if (same(title, all[i].caption)) return all[i];
    }
    return null;
}
function rect(r) {
    return Math.round(r.x) + " " + Math.round(r.y) + " " + Math.round(r.width) + " " + Math.round(r.height);
}
try {
$body
} catch (e) {
    out("error " + e);
}
out("done");
EOF
    reply=$(dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
                org.kde.kwin.Scripting.loadScript string:"$file" string:"$token" 2>&1) \
        || { echo "KWin did not load a script: $reply" >&2; rm -f "$file"; return 1; }
    id=${reply##* }
    # KWin 5.27 puts a loaded script at /Scripting/Script<id>, earlier ones at /<id>.
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null 2>&1 \
        || dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null 2>&1 \
        || { echo "KWin did not run script $id" >&2; kwin_unload_script "$token" "$file"; return 1; }
    deadline=$(( $(now_ms) + 5000 ))
    until grep -qF "$token done" "$KWIN_LOG"; do
        if (( $(now_ms) >= deadline )); then
            echo "KWin did not finish a script within 5 s" >&2
            kwin_unload_script "$token" "$file"
            return 1
        fi
        sleep 0.02
    done
    kwin_unload_script "$token" "$file"
    awk -v tag="$token " '
        index($0, tag) {
            line = substr($0, index($0, tag) + length(tag))
            if (line ~ /^error /) { print "KWin script: " substr(line, 7) > "/dev/stderr"; failed = 1 }
            else if (line != "done") print line
        }
        END { exit failed }' "$KWIN_LOG"
}

kwin_unload_script() {
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.unloadScript string:"$1" >/dev/null 2>&1 || true
    rm -f "$2"
}

# A JavaScript string literal of $1.
js_string() {
    local s=$1
    s=${s//\\/\\\\}
    s=${s//\"/\\\"}
    printf '"%s"' "$s"
}

kwin_work_area() {
    kwin_script 'out(rect(workspace.clientArea(KWin.MaximizeArea, workspace.activeScreen, workspace.currentDesktop)));'
}

kwin_window_info() {
    local lines
    lines=$(kwin_script "
        var c = windowTitled($(js_string "$1"));
        if (c) {
            out('frame=' + rect(c.frameGeometry));
            out('buffer=' + rect(c.bufferGeometry));
            out('minimized=' + (c.minimized ? 1 : 0));
            out('decorated=' + (c.noBorder ? 0 : 1));
            out('minimizable=' + (c.minimizable ? 1 : 0));
            out('closeable=' + (c.closeable ? 1 : 0));
            out('resizeable=' + (c.resizeable ? 1 : 0));
            out('modal=' + (c.modal ? 1 : 0));
            out('transient=' + (c.transient ? 1 : 0));
            out('transient_for=' + (c.transientFor ? c.transientFor.caption : ''));
            out('active=' + (c.active ? 1 : 0));
            out('window_id=' + (c.windowId || 0));
        }") || return 1
    [[ -n $lines ]] || return 1
    echo "$lines"
}

kwin_window_geometry() {
    local info frame buffer minimized wid cx cy cw ch
    info=$(kwin_window_info "$1") || return 1
    frame=$(sed -n 's/^frame=//p' <<<"$info")
    buffer=$(sed -n 's/^buffer=//p' <<<"$info")
    minimized=$(sed -n 's/^minimized=//p' <<<"$info")
    wid=$(sed -n 's/^window_id=//p' <<<"$info")
    if [[ $KWIN_MODE == x11 ]] && (( wid != 0 )); then
        # KWin's buffer of an X11 window is its frame; the client area is
        # the program's own X window, as the X server places it.
        read -r cx cy < <(origin "$wid") || return 1
        read -r cw ch < <(client_size "$wid") || return 1
    else
        # A Wayland window's buffer is the program's surface: with KWin
        # drawing the title bar, its client area.
        read -r cx cy cw ch <<<"$buffer"
    fi
    echo "$frame $cx $cy $cw $ch $minimized"
}

await_kwin_window() {
    local title=$1 deadline=$(( $(now_ms) + $2 )) geometry
    while (( $(now_ms) < deadline )); do
        if geometry=$(kwin_window_geometry "$title" 2>/dev/null); then
            echo "$geometry"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Runs $2 on the window titled $1 (as c); non-zero if there is none.
kwin_on_window() {
    local reply
    reply=$(kwin_script "
        var c = windowTitled($(js_string "$1"));
        if (c) { $2; out('found'); }") || return 1
    [[ $reply == found ]] || { echo "KWin has no window titled \"$1\"" >&2; return 1; }
}

kwin_minimize() {
    kwin_on_window "$1" 'c.minimized = true'
}

kwin_close() {
    kwin_on_window "$1" 'c.closeWindow()'
}

kwin_activate() {
    kwin_on_window "$1" 'workspace.activeClient = c'
}

kwin_minimized() {
    local geometry
    geometry=$(kwin_window_geometry "$1" 2>/dev/null) || return 2
    [[ ${geometry##* } == 1 ]]
}

kwin_click() {
    local x=$(( KWIN_OUT_X + $1 )) y=$(( KWIN_OUT_Y + $2 )) deadline
    xdotool mousemove "$x" "$y" || return 1
    deadline=$(( $(now_ms) + 3000 ))
    until [[ $(kwin_script 'out(workspace.cursorPos.x + " " + workspace.cursorPos.y)' 2>/dev/null) == "$1 $2" ]]; do
        (( $(now_ms) < deadline )) || { echo "KWin did not see the pointer at $1 $2 within 3 s" >&2; return 1; }
        sleep 0.02
    done
    xdotool click 1
}
