# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the sound test and the latency bench: a PulseAudio server of
# our own with one null sink, in a private runtime folder, and a recorder
# on the sink's monitor. Everything is stopped by its own pid.

pulse_dir=
pulse_pid=
recorder_pid=

# Starts the server; waits at most 10 s for it to answer. The sink's monitor
# is also offered as an ordinary source, welmora_capture, for recorders
# that list no monitors (Qt's).
pulse_start() {
    pulse_dir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-pulse.XXXXXX")
    mkdir -p "$pulse_dir/run" "$pulse_dir/home"
    chmod 700 "$pulse_dir/run"
    export XDG_RUNTIME_DIR=$pulse_dir/run
    export HOME=$pulse_dir/home
    export PULSE_SERVER=unix:$pulse_dir/run/pulse/native
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        -L "module-null-sink sink_name=welmora_null" \
        -L "module-native-protocol-unix" \
        -L "module-always-sink" \
        -L "module-remap-source master=welmora_null.monitor source_name=welmora_capture" \
        >"$pulse_dir/server.log" 2>&1 &
    pulse_pid=$!
    local deadline=$((SECONDS + 10))
    until pactl info >/dev/null 2>&1; do
        if ! kill -0 "$pulse_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "PulseAudio did not start:" >&2
            cat "$pulse_dir/server.log" >&2
            return 1
        fi
        sleep 0.1
    done
    pactl set-default-sink welmora_null
}

# Records the null sink's monitor as raw 16-bit stereo at 44 100 Hz.
recorder_start() {
    parec --device=welmora_null.monitor --raw --format=s16le --channels=2 --rate=44100 \
        --latency-msec=10 >"$1" &
    recorder_pid=$!
}

recorder_stop() {
    if [[ -n $recorder_pid ]]; then
        kill -INT "$recorder_pid" 2>/dev/null || true
        wait "$recorder_pid" 2>/dev/null || true
        recorder_pid=
    fi
}

pulse_stop() {
    recorder_stop
    if [[ -n $pulse_pid ]]; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" 2>/dev/null || true
        pulse_pid=
    fi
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
