# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the sound tests and the latency bench: a sound server of our
# own with one null sink, in a private runtime folder, and a recorder on the
# sink's monitor. The server is the PulseAudio daemon or PipeWire with
# WirePlumber and pipewire-pulse (what Debian's desktops run); clients speak
# the PulseAudio protocol to either. Everything is stopped by its own pid.

pulse_dir=
pulse_pid=
recorder_pid=
silence_pid=
# PipeWire's other processes, and the private session bus WirePlumber wants.
pipewire_pids=()
dbus_pid=

# Starts the server; waits at most 10 s for it to answer. The sink's monitor
# is also offered as an ordinary source, welmora_capture, for recorders
# that list no monitors (Qt's).
#   pulse_start [pulseaudio|pipewire]
pulse_start() {
    local kind=${1:-pulseaudio}
    pulse_dir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-pulse.XXXXXX")
    mkdir -p "$pulse_dir/run" "$pulse_dir/home"
    chmod 700 "$pulse_dir/run"
    export XDG_RUNTIME_DIR=$pulse_dir/run
    export HOME=$pulse_dir/home
    export PULSE_SERVER=unix:$pulse_dir/run/pulse/native
    if [[ $kind == pipewire ]]; then
        pipewire_start || return 1
    else
        pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
            -L "module-null-sink sink_name=welmora_null norewinds=1" \
            -L "module-native-protocol-unix" \
            -L "module-always-sink" \
            >"$pulse_dir/server.log" 2>&1 &
        pulse_pid=$!
    fi
    local deadline=$((SECONDS + 10))
    until pactl info >/dev/null 2>&1; do
        if ! kill -0 "$pulse_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "$kind did not start:" >&2
            cat "$pulse_dir"/*.log >&2
            return 1
        fi
        sleep 0.1
    done
    if [[ $kind == pipewire ]]; then
        pactl load-module module-null-sink sink_name=welmora_null >/dev/null || return 1
    fi
    pactl load-module module-remap-source master=welmora_null.monitor source_name=welmora_capture >/dev/null || return 1
    pactl set-default-sink welmora_null
}

# PipeWire, its session manager and its PulseAudio server, on a session bus
# of their own: WirePlumber looks for one, and a test machine has none.
pipewire_start() {
    local bus
    bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || return 1
    export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
    dbus_pid=${bus##*$'\n'}
    pipewire >"$pulse_dir/pipewire.log" 2>&1 &
    pipewire_pids+=($!)
    # WirePlumber needs PipeWire's socket; pipewire-pulse is the server
    # whose readiness pulse_start waits for.
    local deadline=$((SECONDS + 10))
    until [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] || ((SECONDS >= deadline)); do sleep 0.05; done
    wireplumber >"$pulse_dir/wireplumber.log" 2>&1 &
    pipewire_pids+=($!)
    pipewire-pulse >"$pulse_dir/pipewire-pulse.log" 2>&1 &
    pulse_pid=$!
}

# Plays silence into the null sink until stopped, so the sink never
# suspends and a recording of its monitor keeps true time.
silence_start() {
    pacat --raw --format=s16le --rate=44100 --channels=2 </dev/zero &
    silence_pid=$!
}

# Records the null sink's monitor as raw 16-bit stereo at 44 100 Hz.
recorder_start() {
    parec --device=welmora_null.monitor --raw --format=s16le --channels=2 --rate=44100 \
        --latency-msec=20 >"$1" &
    recorder_pid=$!
}

recorder_stop() {
    if [[ -n $recorder_pid ]]; then
        kill -INT "$recorder_pid" 2>/dev/null || true
        wait "$recorder_pid" 2>/dev/null || true
        recorder_pid=
    fi
}

# The references: the listening path's own delay and the recording's clock,
# for soundcheck. A pacat of the test's own, connected once with a small
# latency, is fed each FILE, decoded, at once, and the line "reference KIND
# WALL_MS FILE" goes to EVENTS. Tests play references at the start, again
# at the end, and where a run is long, in its quiet moments between. The
# recorder must already run.
reference_pid=
reference_open() {
    local feed=$pulse_dir/reference.fifo
    # Opened after the recorder started, so that only this shell holds the
    # pipe's writing end and pacat sees its end.
    mkfifo "$feed"
    pacat --raw --format=s16le --rate=44100 --channels=2 --latency-msec=20 <"$feed" &
    reference_pid=$!
    exec 3>"$feed"
}

#   reference_play EVENTS KIND FILE
reference_play() {
    local raw=$pulse_dir/reference-$2.raw
    [[ -f $raw ]] || sox "$3" -t raw -r 44100 -e signed-integer -b 16 -c 2 "$raw"
    echo "reference $2 $(date +%s%3N) $3" >>"$1"
    cat "$raw" >&3
}

reference_close() {
    [[ -n $reference_pid ]] || return 0
    exec 3>&-
    wait "$reference_pid" || true
    reference_pid=
    rm -f "$pulse_dir/reference.fifo"
}

# Each FILE in turn, with three seconds of silence around it.
#   play_references EVENTS KIND FILE [KIND FILE ...]
play_references() {
    local events=$1 opened=
    shift
    [[ -n $reference_pid ]] || { reference_open; opened=1; }
    sleep 2
    while (($# >= 2)); do
        reference_play "$events" "$1" "$2"
        shift 2
        sleep 3
    done
    [[ -z $opened ]] || reference_close
}

# While PID runs, a reference half a second after each line "quiet ..." that
# it writes to OUTPUT; then PID's exit status.
#   references_when_quiet EVENTS KIND FILE OUTPUT PID
references_when_quiet() {
    local events=$1 kind=$2 file=$3 output=$4 pid=$5 played=0 quiet
    while kill -0 "$pid" 2>/dev/null; do
        quiet=$(grep -c '^quiet' "$output" 2>/dev/null || true)
        if ((quiet > played)); then
            sleep 0.5
            reference_play "$events" "$kind" "$file"
            played=$quiet
        fi
        sleep 0.05
    done
    wait "$pid"
}

# Stops the server and everything started with it, keeping the folder.
pulse_stop_server() {
    reference_close
    recorder_stop
    local pid
    for pid in $silence_pid $pulse_pid "${pipewire_pids[@]}" $dbus_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    silence_pid=
    pulse_pid=
    pipewire_pids=()
    dbus_pid=
}

pulse_stop() {
    pulse_stop_server
    [[ -n $pulse_dir ]] && rm -rf "$pulse_dir"
    pulse_dir=
}

# sox arguments that read a recording made by recorder_start.
raw_in() {
    echo "-t raw -r 44100 -e signed-integer -b 16 -c 2 $1"
}

# Seconds of sound in a recording, from its first to its last sample
# above 0.5 % of full scale.
sound_span() {
    local out=$pulse_dir/span.wav
    # shellcheck disable=SC2046
    sox $(raw_in "$1") -t wav "$out" silence 1 0.005 0.5% reverse silence 1 0.005 0.5% reverse
    soxi -D "$out"
}

# Seconds from the start of a recording to its first sample above 0.5 %.
sound_onset() {
    local total rest out=$pulse_dir/rest.wav
    # shellcheck disable=SC2046
    total=$(sox $(raw_in "$1") -n stat 2>&1 | awk '/Length \(seconds\)/ {print $3}')
    # shellcheck disable=SC2046
    sox $(raw_in "$1") -t wav "$out" silence 1 0.005 0.5%
    rest=$(soxi -D "$out")
    awk -v t="$total" -v r="$rest" 'BEGIN { printf "%.3f\n", t - r }'
}

# Peak amplitude of a recording, 0 to 1.
peak() {
    # shellcheck disable=SC2046
    sox $(raw_in "$1") -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}
