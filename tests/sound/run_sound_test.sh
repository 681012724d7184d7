#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real sound layer against a real sound server: a clip must really
# sound, for about as long as it lasts; a missing file and a server that
# goes away must leave the program running and ending normally.
#
# usage: run_sound_test.sh SOUNDPROBE CLIP_WAV
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 SOUNDPROBE CLIP_WAV" >&2; exit 2; }
probe=$1
clip=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=pulse.sh
source "$here/pulse.sh"
trap pulse_stop EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export QT_QPA_PLATFORM=offscreen
pulse_start

# 1. The clip plays and is heard once. It is asked for 200 ms after start,
#    before anything loaded the sound module: the module loads on the spot.
recording=$pulse_dir/clip.raw
recorder_start "$recording"
sleep 0.3
timeout 20 "$probe" clip dobrzebrawo 200 2500 >"$pulse_dir/probe.log" 2>&1 || fail "the probe ended badly: $(cat "$pulse_dir/probe.log")"
recorder_stop
level=$(peak "$recording")
span=$(sound_span "$recording")
length=$(soxi -D "$clip")
echo "clip: peak $level, heard for $span s of a $length s clip"
awk -v p="$level" 'BEGIN { exit !(p > 0.05) }' || fail "the recording is silent (peak $level)"
awk -v s="$span" -v l="$length" 'BEGIN { exit !(s > 0.6 * l && s < 1.3 * l) }' \
    || fail "heard for $span s, the clip lasts $length s"

# 2. A missing file: the default beep in its place, no crash, a normal end.
timeout 20 "$probe" file /nonexistent/welmora-missing.wav 100 300 >"$pulse_dir/missing.log" 2>&1 \
    || fail "playing a missing file ended the probe with $? ($(cat "$pulse_dir/missing.log"))"

# 3. The server goes away while a clip plays: silence, and a normal end on time.
timeout 20 "$probe" clip oklaski 100 1500 >"$pulse_dir/gone.log" 2>&1 &
probe_pid=$!
sleep 0.4
kill "$pulse_pid"
wait "$pulse_pid" 2>/dev/null || true
pulse_pid=
if wait "$probe_pid"; then
    echo "server gone: the probe ended normally"
else
    fail "with the server gone the probe ended with $? ($(cat "$pulse_dir/gone.log"))"
fi

