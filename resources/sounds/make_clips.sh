#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates Welmora's sound clips:
#   dobrzebrawo.wav           - "Dobrze, brawo!"        (espeak-ng -v pl)
#   sprobujjeszczeraz.wav     - "Spróbuj jeszcze raz!"  (espeak-ng -v pl)
#   uk/dobrzebrawo.wav        - "Добре, браво!"         (espeak-ng -v uk)
#   uk/sprobujjeszczeraz.wav  - "Спробуй ще раз!"       (espeak-ng -v uk)
#   en/dobrzebrawo.wav        - "Well done! Bravo!"     (espeak-ng -v en-gb)
#   en/sprobujjeszczeraz.wav  - "Try again!"            (espeak-ng -v en-gb)
#   oklaski.wav               - short applause          (synthesised with sox)
#
# The spoken clips keep the same file names in every language: the program
# picks the folder (none for Polish, uk/ or en/) by the language in use. The
# applause has no words, so all languages share the one file.
#
# British English, because that is the English children in Poland and
# Ukraine meet at school. The Ukrainian lines are given to espeak-ng as
# phonemes: its Ukrainian voice reads text with Russian vowel reduction
# ("браво" ends in a schwa-like [ʌ], "добре" in [i]) and a Russian "щ" [ɕ],
# which a Ukrainian child hears as wrong.
#
# The three dobrzebrawo.wav must differ in length by at least 150 ms, so a
# test can tell from the clip alone which language played; the check at the
# end fails otherwise. That is why the English cheer is two exclamations:
# "Well done, bravo!" came out only 162 ms longer than the Polish one.
#
# Run by hand from anywhere:  resources/sounds/make_clips.sh
# The clips are committed, so the build never runs this script.
#
# Every clip is written as a plain RIFF/WAVE file (format tag 1, PCM),
# signed 16-bit little-endian, stereo, 44100 Hz, shorter than 3 s, peak at
# -3 dBFS and with the leading silence trimmed, so QSoundEffect can load it
# and it starts playing immediately.
#
# Output is reproducible: espeak-ng is deterministic, the applause timing
# comes from a fixed bash RANDOM seed and sox runs with -R (fixed noise and
# dither seed).

set -euo pipefail

missing=()
for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "error: missing tool(s): ${missing[*]}" >&2
    echo "install them with:  sudo apt-get install espeak-ng sox" >&2
    exit 1
fi

out_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Common output format: plain 16-bit PCM WAV, stereo, 44.1 kHz.
out_fmt=(-t wav -e signed-integer -b 16 -c 2 -r 44100)
peak_db=-3

# Trims silence at the start (anything under ~-50 dBFS) and keeps only a
# short tail after the last audible sound.
trim_fx=(silence 1 0.001 -50d reverse silence 1 0.005 -50d reverse)

speak() {  # speak VOICE TEXT OUT  (OUT relative to this folder)
    local voice="$1" text="$2" out="$3"
    local name="${out//\//_}"
    local raw="$work/raw_${name%.wav}.wav"
    mkdir -p "$(dirname "$out_dir/$out")"
    # -s 130: a little slower than the default, clearer for young children.
    # -p 55:  slightly brighter pitch, friendlier.
    # -g 2:   small extra gap between words.
    espeak-ng -v "$voice" -s 130 -p 55 -g 2 -w "$raw" "$text"
    local trimmed="$work/trim_${name%.wav}.wav"
    # Trimming happens in its own pass: the fade below needs a known length.
    sox -R "$raw" -e floating-point -b 32 "$trimmed" \
        highpass 80 \
        "${trim_fx[@]}" \
        rate -v 44100
    sox -R "$trimmed" "${out_fmt[@]}" "$out_dir/$out" \
        channels 2 \
        pad 0 0.08 \
        fade t 0 -0 0.04 \
        gain -n "$peak_db"
}

speak pl "Dobrze, brawo!" dobrzebrawo.wav
speak pl "Spróbuj jeszcze raz!" sprobujjeszczeraz.wav

# "Добре, браво!" and "Спробуй ще раз!": [[...]] holds espeak-ng phonemes
# (' marks the stressed syllable, E = [ɛ], O = [ɔ], StS = [ʃtʃ]); the
# punctuation stays outside so the pause and the cheerful rise remain.
speak uk "[[d'ObrE]], [[br'avO]]!" uk/dobrzebrawo.wav
speak uk "[[spr'Obuj]] [[StSE]] [[r'az]]!" uk/sprobujjeszczeraz.wav

speak en-gb "Well done! Bravo!" en/dobrzebrawo.wav
speak en-gb "Try again!" en/sprobujjeszczeraz.wav

# --- Applause -------------------------------------------------------------
# A handful of "people" clap at their own tempo; each clap is a very short
# burst of band-passed noise with a fast decay. The people get slightly
# different hand "sizes" (filter band) and a position in the stereo field.
# A small room reverb glues them together, then everything fades out.

RANDOM=2024           # fixed seed -> same clap timings every run
# Note: $RANDOM must only be read in this shell, never inside $(...): a
# subshell gets a fresh seed and the result would change on every run.
clappers=9
applause_len=2.4      # seconds of clapping; the last 0.9 s fade out
rate=44100

make_clap() {  # make_clap OUT LOW_HZ HIGH_HZ DECAY_S
    sox -R -n -r "$rate" -c 1 -e floating-point -b 32 "$1" \
        synth "$4" whitenoise \
        sinc "$2-$3" \
        fade l 0.0015 "$4" "$(awk -v d="$4" 'BEGIN{printf "%.4f", d - 0.002}')"
}

tracks=()
for ((p = 0; p < clappers; p++)); do
    # Hand timbre: lower band = cupped hands (thud), higher = flat hands (slap).
    low=$((500 + RANDOM % 700))
    high=$((2500 + RANDOM % 3500))
    r=$((RANDOM % 100))
    decay=$(awk -v r="$r" 'BEGIN{printf "%.3f", 0.035 + r / 100 * 0.035}')
    clap="$work/clap_$p.wav"
    make_clap "$clap" "$low" "$high" "$decay"

    # Clap tempo around 4-6 claps/s, each gap jittered by +-25 ms.
    period_ms=$((170 + RANDOM % 80))
    t_ms=$((RANDOM % 180))       # people do not start at the same moment
    end_ms=$(awk -v l="$applause_len" 'BEGIN{printf "%d", l * 1000}')
    parts=()
    i=0
    while ((t_ms < end_ms)); do
        r=$((RANDOM % 100))
        vol=$(awk -v r="$r" 'BEGIN{printf "%.2f", 0.55 + r / 100 * 0.45}')
        part="$work/p${p}_$i.wav"
        # Place the clap at t_ms: pad with silence in front of the first one,
        # then each clap carries its own gap to the next one.
        next_ms=$((t_ms + period_ms + RANDOM % 50 - 25))
        if ((i == 0)); then
            pre=$(awk -v t="$t_ms" 'BEGIN{printf "%.3f", t / 1000}')
        else
            pre=0
        fi
        dur=$(awk -v d="$decay" 'BEGIN{printf "%d", d * 1000}')
        gap=$(awk -v g=$((next_ms - t_ms - dur)) 'BEGIN{if (g < 5) g = 5; printf "%.3f", g / 1000}')
        sox -R "$clap" "$part" vol "$vol" pad "$pre" "$gap"
        parts+=("$part")
        t_ms=$next_ms
        i=$((i + 1))
    done

    # Stereo placement: pan between left (-1) and right (+1).
    pan=$(awk -v p="$p" -v n="$clappers" 'BEGIN{printf "%.2f", -0.8 + 1.6 * p / (n - 1)}')
    left=$(awk -v x="$pan" 'BEGIN{printf "%.3f", sqrt((1 - x) / 2)}')
    right=$(awk -v x="$pan" 'BEGIN{printf "%.3f", sqrt((1 + x) / 2)}')
    track="$work/track_$p.wav"
    sox -R "${parts[@]}" -c 2 -e floating-point -b 32 "$track" remix "1v$left" "1v$right"
    tracks+=("$track")
done

mixed="$work/mixed.wav"
sox -R -m "${tracks[@]}" -e floating-point -b 32 "$mixed" \
    reverb 25 50 35 100 0 \
    "${trim_fx[@]}"
sox -R "$mixed" "${out_fmt[@]}" "$out_dir/oklaski.wav" \
    fade t 0 -0 0.9 \
    gain -n "$peak_db"

status=0
for f in dobrzebrawo.wav sprobujjeszczeraz.wav \
         uk/dobrzebrawo.wav uk/sprobujjeszczeraz.wav \
         en/dobrzebrawo.wav en/sprobujjeszczeraz.wav \
         oklaski.wav; do
    len="$(sox --i -D "$out_dir/$f")"
    printf '%-27s %ss\n' "$f" "$len"
    if ! awk -v l="$len" 'BEGIN{exit !(l > 0 && l < 3)}'; then
        echo "error: $f must be shorter than 3 s" >&2
        status=1
    fi
done

cheers=(dobrzebrawo.wav uk/dobrzebrawo.wav en/dobrzebrawo.wav)
for ((i = 0; i < ${#cheers[@]}; i++)); do
    for ((j = i + 1; j < ${#cheers[@]}; j++)); do
        a="$(sox --i -D "$out_dir/${cheers[i]}")"
        b="$(sox --i -D "$out_dir/${cheers[j]}")"
        if ! awk -v a="$a" -v b="$b" 'BEGIN{d = a - b; exit !(d >= 0.15 || d <= -0.15)}'; then
            echo "error: ${cheers[i]} and ${cheers[j]} must differ in length by at least 150 ms" >&2
            status=1
        fi
    done
done
exit "$status"
