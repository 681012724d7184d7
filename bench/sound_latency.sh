#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Delay from the play call to the first sound heard, for the program's sound
# layer and for paplay playing the same WAV, against a null-sink PulseAudio
# server of our own. One process listens to the sink's monitor and starts
# the sound, so both figures carry the same recording delay.
#
# usage: bench/sound_latency.sh [-n RUNS] [BUILD_DIR]
set -euo pipefail

runs=7
if [[ ${1:-} == -n ]]; then runs=$2; shift 2; fi
build=${1:-build}
probe=$build/tests/sound/latencyprobe
clip=$(cd "$(dirname "$0")/.." && pwd)/resources/sounds/dobrzebrawo.wav
[[ -x $probe ]] || { echo "no $probe: build first (make test)" >&2; exit 2; }

# shellcheck source=../tests/sound/pulse.sh
source "$(dirname "$0")/../tests/sound/pulse.sh"
trap pulse_stop EXIT
export QT_QPA_PLATFORM=offscreen
pulse_start

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

layer=()
paplay=()
for ((i = 1; i <= runs; i++)); do
    layer+=("$("$probe" layer dobrzebrawo)")
    paplay+=("$("$probe" paplay "$clip")")
    echo "run $i: sound layer ${layer[-1]} ms, paplay ${paplay[-1]} ms"
done
echo "median delay to first sound: sound layer $(printf '%s\n' "${layer[@]}" | median) ms," \
     "paplay $(printf '%s\n' "${paplay[@]}" | median) ms ($runs runs each)"
