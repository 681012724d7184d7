# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# A private GNOME Shell for one test, and where its windows stand. Sourced,
# not run, by the scripts of tests/e2e, after xserver.sh (now_ms, alive,
# stop_process), with DISPLAY at a private Xvfb (start_private_xvfb).
#
# start_private_gnome_shell WORKDIR
#   Starts GNOME Shell (mutter) as a nested Wayland compositor whose output
#   is a window on the Xvfb in DISPLAY, the size of the Xvfb's screen, with
#   buses, home, configuration, data, cache and runtime dir of its own under
#   WORKDIR/gnome, and returns once the shell is ready for clients: the top
#   bar is drawn, the overview that GNOME opens at start is closed again (as
#   a user's Escape does, through Main.overview.hide()), nothing holds a
#   modal grab and no notification banner hangs over the top of the work
#   area. Exports, for the clients and the tools:
#     WAYLAND_DISPLAY, XDG_RUNTIME_DIR    the shell's Wayland socket;
#     DBUS_SESSION_BUS_ADDRESS            the shell's session bus;
#     GNOME_X11_DISPLAY, GNOME_XAUTHORITY the shell's XWayland, for clients
#                                         started with DISPLAY and XAUTHORITY
#                                         set to these (DISPLAY itself stays
#                                         the Xvfb, which xdotool and import
#                                         talk to);
#     GNOME_OUT_X, GNOME_OUT_Y            where the compositor's output stands
#                                         on the Xvfb's root: a point (x, y)
#                                         of the compositor is at (x +
#                                         GNOME_OUT_X, y + GNOME_OUT_Y) there.
#   Sets GNOME_PID, GNOME_SESSION_BUS_PID and GNOME_SYSTEM_BUS_PID;
#   stop_private_gnome_shell stops them. GNOME_STARTUP_MS is how long the
#   shell took from its start until it was ready (about 1.5 s here). Output
#   goes to WORKDIR/gnome/*.log. Returns non-zero with a message on stderr if
#   the shell is not ready within 30 s.
#
# The compositor's view of a window, by its exact title (all in the
# compositor's coordinates, which are the output's):
#   gnome_window_geometry TITLE  "X Y W H CX CY CW CH MIN MAX": the frame
#                                (what mutter places and constrains: title
#                                bar included, invisible borders and shadows
#                                not), the client area, MIN 1 while
#                                minimised, MAX mutter's maximisation flags
#                                (1 across, 2 up and down, 3 both); non-zero
#                                while no window has that title
#   gnome_wait_window TITLE MS   the same, once such a window is shown
#   gnome_window_gone TITLE MS   waits for no window of that title
#   gnome_is_minimized TITLE     0: minimised, 1: shown, 2: no such window
#   gnome_focus_title            the title of the window with the focus
#   gnome_work_area              "X Y W H" of the primary monitor's work area
# What a user makes the compositor do to a window:
#   gnome_minimize TITLE         as the title bar's button or Super+H does
#   gnome_close TITLE            as the title bar's button or Alt+F4 does
#   gnome_activate TITLE         as a click on its overview thumbnail does
#   gnome_click X Y              a click of the left button at (X, Y)
#   gnome_key KEYS...            keys, as xdotool key names them, to the
#                                focused window or to mutter's bindings
#                                (super+h minimises, alt+F4 closes)
#
# Why this way:
# - The shell runs with --unsafe-mode (an option mutter accepts without
#   listing it in --help) so that org.gnome.Shell.Eval answers us: since
#   GNOME 41 Eval refuses every caller otherwise, and Introspect.GetWindows
#   answers only the shell's own allow-listed callers and tells a window's
#   size but not where it stands, nor its client area. Unsafe mode changes
#   nothing in how windows are placed or managed;
#   it lets a D-Bus caller read and call into the shell, and the top bar
#   shows a warning icon for it.
# - GSETTINGS_BACKEND=memory: the shell reads every setting at its schema's
#   default, whatever dconf databases the machine or a user has, and what it
#   writes is gone with it. That is GNOME as shipped, not as someone set it.
# - The buses are private and activate nothing: a shell on the machine's
#   buses would meet the machine's services, and an activated service (the
#   accessibility bus launcher, say) leaves processes no pid of ours names.
#   Without a system bus of its own, gnome-shell aborts at start.
# - A Wayland client never learns where its window stands, and an XWayland
#   client only learns it through the X server that mutter feeds, so both
#   are read from mutter itself (MetaWindow frame and buffer rectangles).

# The margins (left top right bottom) of the decoration that Qt 6.4 draws
# itself around a Wayland window (the "bradient" plugin), maximised or not;
# mutter only knows the whole surface, so the client area of a Wayland window
# is found by taking these off. Measured against a window whose client area
# is painted in one colour. A window that Qt draws no decoration for
# (frameless, or QT_WAYLAND_DISABLE_WINDOWDECORATION) needs "0 0 0 0" here.
GNOME_QT_DECORATION=${GNOME_QT_DECORATION:-3 30 3 3}

# Writes a D-Bus configuration for a bus of type $1 on the socket $2 that
# lets every local client own, send and receive anything and activates no
# service at all.
write_private_bus_config() {
    cat <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$1</type>
  <listen>unix:path=$2</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="*"/>
    <allow receive_type="*"/>
  </policy>
</busconfig>
EOF
}

# start_private_bus KIND DIR
#   A dbus-daemon of that kind (system or session) on DIR/KIND-bus; sets
#   PRIVATE_BUS_PID and PRIVATE_BUS_ADDRESS, or returns non-zero if it gives
#   no address within 10 s.
start_private_bus() {
    local kind=$1 dir=$2 deadline
    PRIVATE_BUS_ADDRESS=
    write_private_bus_config "$kind" "$dir/$kind-bus" >"$dir/$kind-bus.conf"
    : >"$dir/$kind-bus.address"
    dbus-daemon --config-file="$dir/$kind-bus.conf" --nofork --print-address=3 \
        3>"$dir/$kind-bus.address" >"$dir/$kind-bus.log" 2>&1 &
    PRIVATE_BUS_PID=$!
    deadline=$(( $(now_ms) + 10000 ))
    # The address counts once its line is complete.
    until (( $(wc -l <"$dir/$kind-bus.address") >= 1 )); do
        alive "$PRIVATE_BUS_PID" || { echo "the private $kind bus ended at start" >&2; return 1; }
        (( $(now_ms) < deadline )) || { echo "the private $kind bus gave no address within 10 s" >&2; return 1; }
        sleep 0.05
    done
    PRIVATE_BUS_ADDRESS=$(head -n 1 "$dir/$kind-bus.address")
}

# gnome_eval JAVASCRIPT
#   Runs the code in the shell and prints what it returns. The code returns
#   a string of plain words (no quotes, backslashes or line breaks), since
#   the shell hands it back quoted as JSON. Non-zero, with the shell's
#   message on stderr, if the code threw or the shell did not answer.
gnome_eval() {
    local reply ok value
    reply=$(dbus-send --session --print-reply=literal --reply-timeout=10000 --dest=org.gnome.Shell \
                /org/gnome/Shell org.gnome.Shell.Eval string:"$1" 2>&1) || { echo "$reply" >&2; return 1; }
    ok=$(sed -n '1s/^ *boolean //p' <<<"$reply")
    value=$(sed '1d; s/^ *//' <<<"$reply")
    [[ $ok == true ]] || { echo "gnome-shell: $value" >&2; return 1; }
    value=${value#\"}
    echo "${value%\"}"
}

# JavaScript that evaluates to the string $1, whatever characters it holds.
js_string() {
    local hex
    hex=$(printf %s "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../%&/g')
    echo "decodeURIComponent('$hex')"
}

# gnome_window_eval TITLE BODY
#   Runs BODY, JavaScript that sees the only managed window titled exactly
#   TITLE as w, and prints what it returns. Prints nothing and returns 2 if
#   there is no such window, and returns 3 if there are several.
gnome_window_eval() {
    local out
    out=$(gnome_eval "(function (t) {
        let ws = global.display.list_all_windows().filter(w => w.get_title() === t);
        if (ws.length !== 1)
            return ws.length ? 'several' : 'none';
        let w = ws[0];
        return 'ok ' + (function () { $2 })();
    })($(js_string "$1"))") || return 1
    case $out in
        none) return 2 ;;
        several) echo "several windows are titled '$1'" >&2; return 3 ;;
        ok\ *) echo "${out#ok }" ;;
        *) echo "gnome-shell answered '$out'" >&2; return 1 ;;
    esac
}

start_private_gnome_shell() {
    local dir=$1/gnome deadline size state sx sy
    GNOME_PID='' GNOME_SESSION_BUS_PID='' GNOME_SYSTEM_BUS_PID=''
    [[ -n $DISPLAY ]] || { echo "no DISPLAY for the nested shell to show on" >&2; return 1; }
    size=$(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h}')
    mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache"
    mkdir -m 700 "$dir/runtime"
    # GNOME warns once per user, in a notification banner a few seconds
    # long, that it cannot lock the screen without its display manager; this
    # file is its record that the user has had the warning.
    mkdir -p "$dir/data/gnome-shell"
    : >"$dir/data/gnome-shell/lock-warning-shown"

    local system_bus session_bus
    start_private_bus system "$dir" || return 1
    GNOME_SYSTEM_BUS_PID=$PRIVATE_BUS_PID system_bus=$PRIVATE_BUS_ADDRESS
    start_private_bus session "$dir" || return 1
    GNOME_SESSION_BUS_PID=$PRIVATE_BUS_PID session_bus=$PRIVATE_BUS_ADDRESS
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    export XDG_RUNTIME_DIR=$dir/runtime
    export WAYLAND_DISPLAY=welmora-gnome-$$

    # MUTTER_DEBUG_DUMMY_MODE_SPECS gives the nested output its size
    # (640x480 without it).
    local t0
    t0=$(now_ms)
    env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
        XDG_CACHE_HOME="$dir/cache" GSETTINGS_BACKEND=memory \
        DBUS_SYSTEM_BUS_ADDRESS="$system_bus" MUTTER_DEBUG_DUMMY_MODE_SPECS="$size" \
        gnome-shell --nested --wayland --unsafe-mode --sm-disable --wayland-display="$WAYLAND_DISPLAY" \
        >"$dir/gnome-shell.log" 2>&1 &
    GNOME_PID=$!

    # Ready: the start-up animation is over, the top bar is on the stage,
    # and once the overview shown at start is closed, nothing holds a modal
    # grab (a dialog of the shell's own would) and no notification banner
    # hangs over the top of the work area, where it would take clicks meant
    # for a window: one that shows is dismissed, as its close button does.
    deadline=$(( $(now_ms) + 30000 ))
    while :; do
        alive "$GNOME_PID" || { echo "gnome-shell ended at start:" >&2; tail -n 5 "$dir/gnome-shell.log" >&2; return 1; }
        (( $(now_ms) < deadline )) || { echo "gnome-shell was not ready within 30 s (last: ${state:-no answer})" >&2; return 1; }
        state=$(gnome_eval "let t = Main.messageTray;
                            [global.context.unsafe_mode, Main.layoutManager._startingUp,
                             Main.panel.mapped && Main.panel.height > 0, Main.overview.visible,
                             Main.overview.animationInProgress, Main.modalCount,
                             t._notificationState, t._notificationQueue.length].join(' ')" 2>/dev/null)
        case $state in
            'true false true false false 0 0 0') break ;;
            'true false true true false '*) gnome_eval 'Main.overview.hide(); 1' >/dev/null 2>&1 ;;
            'true false true false false 0 2 '*|'true false true false false 0 0 '[1-9]*)
                gnome_eval 'let t = Main.messageTray, gone = imports.ui.messageTray.NotificationDestroyedReason.DISMISSED;
                            [...t._notificationQueue, t._notification].forEach(n => n && n.destroy(gone)); 1' >/dev/null 2>&1 ;;
            'false '*) echo "gnome-shell is not in unsafe mode; Eval would not answer" >&2; return 1 ;;
        esac
        sleep 0.05
    done
    # shellcheck disable=SC2034 # for the caller
    GNOME_STARTUP_MS=$(( $(now_ms) - t0 ))

    # Mutter starts its XWayland at once when it does not run under a
    # systemd user session (which would make it start on demand), and sets
    # DISPLAY and XAUTHORITY in its own environment for the programs it
    # starts, which is where a client learns them.
    GNOME_X11_DISPLAY=$(gnome_eval "GLib.getenv('DISPLAY')") || return 1
    GNOME_XAUTHORITY=$(gnome_eval "GLib.getenv('XAUTHORITY')") || return 1
    if [[ $GNOME_X11_DISPLAY == "$DISPLAY" || -z $GNOME_X11_DISPLAY ]]; then
        echo "gnome-shell started no XWayland" >&2
        return 1
    fi
    until DISPLAY=$GNOME_X11_DISPLAY XAUTHORITY=$GNOME_XAUTHORITY xwininfo -root >/dev/null 2>&1; do
        (( $(now_ms) < deadline )) || { echo "XWayland on $GNOME_X11_DISPLAY does not answer" >&2; return 1; }
        sleep 0.05
    done
    export GNOME_X11_DISPLAY GNOME_XAUTHORITY

    local id
    id=$(xdotool search --onlyvisible --pid "$GNOME_PID" 2>/dev/null | head -n 1)
    [[ -n $id ]] || { echo "no window of gnome-shell on $DISPLAY" >&2; return 1; }
    read -r sx sy < <(origin "$id")
    export GNOME_OUT_X=$sx GNOME_OUT_Y=$sy
    local out
    out=$(gnome_eval "let m = Main.layoutManager.primaryMonitor; m.width + 'x' + m.height") || return 1
    [[ $out == "$size" ]] || { echo "the shell's monitor is $out, not $size" >&2; return 1; }
}

# Stops what start_private_gnome_shell started: the shell first, so that it
# sees its XWayland end as part of its own shutdown, then what it leaves.
stop_private_gnome_shell() {
    local children child
    if alive "$GNOME_PID"; then
        children=$(pgrep -P "$GNOME_PID" 2>/dev/null || true)
        stop_process "$GNOME_PID"
        for child in $children; do stop_process "$child"; done
    fi
    stop_process "$GNOME_SESSION_BUS_PID"
    stop_process "$GNOME_SYSTEM_BUS_PID"
}

# JavaScript for "X Y W H CX CY CW CH MIN MAX" of w. MAX is mutter's
# maximisation flags: 1 horizontally, 2 vertically, 3 both.
gnome_geometry_js() {
    echo '
    let f = w.get_frame_rect(), c;
    if (w.get_client_type() === Meta.WindowClientType.WAYLAND) {
        let [l, t, r, b] = "'"$GNOME_QT_DECORATION"'".split(" ").map(Number);
        c = { x: f.x + l, y: f.y + t, width: f.width - l - r, height: f.height - t - b };
    } else {
        c = w.frame_rect_to_client_rect(f);
    }
    return [f.x, f.y, f.width, f.height, c.x, c.y, c.width, c.height,
            w.minimized ? 1 : 0, w.get_maximized()].join(" ");'
}

gnome_window_geometry() {
    gnome_window_eval "$1" "$(gnome_geometry_js)"
}

# A window is there for gnome_wait_window once mutter shows it (or holds it
# minimised) and its rectangles have held still for 150 ms: mutter lists a
# new window before it places it, and a Wayland window first stands at (0,
# 0), then in the work area, and only then where mutter places it.
gnome_wait_window() {
    local deadline=$(( $(now_ms) + $2 )) out last='' since=0
    while (( $(now_ms) < deadline )); do
        if out=$(gnome_window_eval "$1" 'let a = w.get_compositor_private();
                    if (!w.minimized && !(a && a.mapped && !w.is_hidden() && w.get_frame_rect().width > 0))
                        return "hidden";
                    '"$(gnome_geometry_js)" 2>/dev/null) && [[ $out != hidden ]]; then
            if [[ $out != "$last" ]]; then
                last=$out since=$(now_ms)
            elif (( $(now_ms) - since >= 150 )); then
                echo "$out"
                return 0
            fi
        else
            last=''
        fi
        sleep 0.03
    done
    echo "no window titled '$1' held still within $2 ms" >&2
    return 1
}

gnome_window_gone() {
    local deadline=$(( $(now_ms) + $2 )) rc
    while (( $(now_ms) < deadline )); do
        rc=0
        gnome_window_eval "$1" 'return 1;' >/dev/null || rc=$?
        (( rc == 2 )) && return 0
        sleep 0.05
    done
    echo "the window titled '$1' is still there after $2 ms" >&2
    return 1
}

gnome_is_minimized() {
    local out
    out=$(gnome_window_eval "$1" 'return w.minimized ? 1 : 0;') || return 2
    [[ $out == 1 ]]
}

gnome_focus_title() {
    gnome_eval 'let w = global.display.focus_window; w ? encodeURIComponent(w.get_title()) : ""' |
        { read -r t; printf '%b\n' "${t//%/\\x}"; }
}

gnome_work_area() {
    gnome_eval 'let a = global.workspace_manager.get_active_workspace()
                    .get_work_area_for_monitor(global.display.get_primary_monitor());
                [a.x, a.y, a.width, a.height].join(" ")'
}

# Mutter takes no minimise from a window that says it cannot be minimised
# (Motif hints without the function, as Qt sets for a window without a
# minimise button on X11); that is reported, not taken for success.
gnome_minimize() {
    local out
    out=$(gnome_window_eval "$1" 'if (!w.can_minimize()) return "refused"; w.minimize(); return w.minimized ? "done" : "not";') || return 1
    case $out in
        done) return 0 ;;
        refused) echo "mutter does not minimise '$1': the window says it cannot be" >&2; return 1 ;;
        *) echo "'$1' is not minimised" >&2; return 1 ;;
    esac
}

# meta_window_delete is what the close button of mutter's title bar and
# its Alt+F4 binding call: a Wayland client gets xdg_toplevel.close, an X11
# client WM_DELETE_WINDOW. Whether the window goes is then the program's
# say; gnome_window_gone waits for it.
gnome_close() {
    gnome_window_eval "$1" 'w.delete(global.get_current_time()); return 1;' >/dev/null
}

gnome_activate() {
    gnome_window_eval "$1" 'w.activate(global.get_current_time()); return 1;' >/dev/null
}

# Moves the pointer to (X, Y) of the compositor, waits until the compositor
# has it there, and clicks. The nested shell can hand the last motion to the
# client after the button (or, over a window it placed under a still
# pointer, none at all until the next click): a press may land where the
# client saw the pointer last. Callers check what a click did and click
# again if need be (click_until in run_full_desktop_test.sh).
gnome_click() {
    gnome_pointer_to "$1" "$2" || return 1
    xdotool click 1
}

# Moves the pointer to (X, Y) and waits until the compositor has it there.
gnome_pointer_to() {
    local x=$1 y=$2 deadline=$(( $(now_ms) + 5000 ))
    xdotool mousemove $(( x + GNOME_OUT_X )) $(( y + GNOME_OUT_Y ))
    until [[ $(gnome_eval 'global.get_pointer().slice(0, 2).join(" ")' 2>/dev/null) == "$x $y" ]]; do
        (( $(now_ms) < deadline )) || { echo "the pointer did not reach ($x, $y) within 5 s" >&2; return 1; }
        sleep 0.02
    done
}

# Keys go to the output window, which the Xvfb (with no window manager of
# its own) gives the keyboard while the pointer is over it.
gnome_key() {
    xdotool key "$@"
}
