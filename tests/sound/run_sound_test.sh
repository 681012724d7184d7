#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real sound layer against a real sound server, the PulseAudio daemon
# or PipeWire: every sound an exercise plays must be heard once, whole and
# on time, six times over in one process; a missing file and a server that
# goes away must leave the program running and ending normally.
#
# usage: run_sound_test.sh pulseaudio|pipewire SOUNDPROBE SOUNDCHECK SOUNDS_DIR
set -euo pipefail

[[ $# -eq 4 ]] || { echo "usage: $0 pulseaudio|pipewire SOUNDPROBE SOUNDCHECK SOUNDS_DIR" >&2; exit 2; }
server=$1
probe=$2
check=$3
sounds=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=pulse.sh
source "$here/pulse.sh"
trap pulse_stop EXIT

fail() {
    echo "FAIL [$server]: $*" >&2
    exit 1
}
now_ms() { date +%s%3N; }

# What the program plays for each kind of request: its clips, the sound
# theme's fanfare and bell.
theme=/usr/share/sounds/freedesktop/stereo
fanfare=$theme/complete.oga
declare -A file_of=(
    [beep]=$theme/bell.oga
    [fanfare]=$fanfare
    [sprobujjeszczeraz]=$sounds/sprobujjeszczeraz.wav
    [dobrzebrawo]=$sounds/dobrzebrawo.wav
    [oklaski]=$sounds/oklaski.wav
)

export QT_QPA_PLATFORM=offscreen
pulse_start "$server" || fail "no $server server"
silence_start

# 1. Every sound of six exercises' worth, in one process, each heard once,
#    whole, and within 100 ms of its request; then a reward asked for before
#    the sound module was loaded. Each file is first played
#    alone by a pacat already connected with a small latency, fed the
#    decoded file at the moment of the request: its delay is the listening
#    path's own (server, recorder), taken off the program's. The bell is
#    played again between rounds, the bell and the fanfare at the end, and
#    soundcheck reads the recording on the clock that the references give.
for attempt in 1 2; do
    recording=$pulse_dir/exercises.raw
    events=$pulse_dir/events.txt
    : >"$events"
    start=$(now_ms)
    recorder_start "$recording"
    references=()
    for kind in "${!file_of[@]}"; do
        references+=("$kind" "${file_of[$kind]}")
    done
    reference_open
    play_references "$events" "${references[@]}"
    timeout 150 "$probe" exercises 6 "$fanfare" >"$pulse_dir/probe.out" 2>"$pulse_dir/probe.err" &
    references_when_quiet "$events" beep "${file_of[beep]}" "$pulse_dir/probe.out" $! \
        || fail "the probe ended with $?: $(cat "$pulse_dir/probe.err")"
    [[ -s $pulse_dir/probe.err ]] && fail "the probe wrote to stderr: $(cat "$pulse_dir/probe.err")"
    while read -r _ kind ms; do
        echo "program $kind $ms ${file_of[$kind]}" >>"$events"
    done < <(grep '^request ' "$pulse_dir/probe.out")
    # A reward asked for in a program's first moments, before the sound module
    # was loaded: the module loads on the spot, and the reward is heard once and
    # whole, within 200 ms: loading the module and meeting the server is in
    # that time (it came at 101 to 118 ms in one run of three here), which the
    # program spares every sound of play by loading the module 100 ms after its
    # window is painted.
    sleep 1
    timeout 20 "$probe" clip dobrzebrawo 300 2500 >"$pulse_dir/first.out" 2>"$pulse_dir/first.err" \
        || fail "the probe of an early reward ended with $?: $(cat "$pulse_dir/first.err")"
    [[ -s $pulse_dir/first.err ]] && fail "the probe of an early reward wrote to stderr: $(cat "$pulse_dir/first.err")"
    read -r _ _ ms < <(grep '^request ' "$pulse_dir/first.out")
    echo "program dobrzebrawo $ms ${file_of[dobrzebrawo]} 200" >>"$events"
    sleep 0.5
    # The references once more: with those at the start they give the
    # recording's clock (a server that misses cycles records less time than
    # passed).
    play_references "$events" beep "${file_of[beep]}" fanfare "$fanfare"
    recorder_stop
    echo "$server: $(grep -c "^program" "$events") sounds asked for; recorded $(( $(stat -c %s "$recording") / 176400 )) s in $(( ($(now_ms) - start) / 1000 )) s"
    reference_close
    "$check" "$recording" "$start" "$events" && break
    # The listening path itself (the server, the recorder, the shell's clock
    # of the references) misjudged about one run in three on a virtual
    # machine: the references' own delays moved from -33 to -135 ms between
    # runs. A run that fails is played and recorded once more; a fault of the
    # program's shows in both.
    if (( attempt == 1 )); then
        echo "$server: not every sound was judged on time; played and recorded again"
        cp "$recording" "$PWD/sound-$server-first.raw"
        cp "$events" "$PWD/sound-$server-first-events.txt"
        continue
    fi
    # Kept beside the test's output for a look: sox -t raw -r 44100 -e signed -b 16 -c 2 ...
    cp "$recording" "$PWD/sound-$server.raw"
    cp "$events" "$PWD/sound-$server-events.txt"
    fail "not every sound was heard once, whole and on time, twice (recordings kept as sound-$server*.raw)"
done

# 2. A missing file: the default beep in its place, no crash, a normal end.
timeout 20 "$probe" file /nonexistent/welmora-missing.wav 100 300 >"$pulse_dir/missing.log" 2>&1 \
    || fail "playing a missing file ended the probe with $? ($(cat "$pulse_dir/missing.log"))"

# 3. The server goes away while a clip plays: silence, and a normal end on time.
timeout 20 "$probe" clip oklaski 100 1500 >"$pulse_dir/gone.log" 2>&1 &
probe_pid=$!
sleep 0.4
pulse_stop_server
if wait "$probe_pid"; then
    echo "server gone: the probe ended normally"
else
    fail "with the server gone the probe ended with $? ($(cat "$pulse_dir/gone.log"))"
fi
