#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a private Xvfb, driven as a child plays it through its
# accessibility tree (tests/e2e/a11y_tree.py): three exercises, each with the
# first addend's block put into the problem area, the second snapped to it
# and the correct sum typed, with the default options.
#
#   pipewire  a private PipeWire server (pulse.sh) whose sink is recorded.
#             Each exercise must be heard as it sounds with the default
#             options, every sound once, whole and within 100 ms of its due
#             time: the bell when the first block of the problem enters the
#             area, the bell when the merged block appears (500 ms after the
#             snap) and the fanfare 866 ms after the sum's last digit.
#   nosound   no sound server, and a session bus that offers none: the
#             program plays as ever, ends with 0 when its window is closed,
#             and says so in at most one line on stderr.
#   language LANG
#             as under pipewire, on a desktop in the language LANG
#             (LANGUAGE=LANG) with the reward "dobrze, brawo!" kept: two
#             exercises, the second with a wrong sum first. The spoken clips
#             heard must be the language's own (resources/sounds/LANG/):
#             "try again" 200 ms after the wrong sum and the praise 866 ms
#             after the right one, each whole and within 200 ms of its time,
#             beside the bells. The same recording judged against another
#             language's file of a clip must fail: the languages' clips
#             differ in length by far more than the 10 % soundcheck allows.
#
# usage: run_exercise_sound_test.sh pipewire|nosound WELMORA XCLOSE SOUNDCHECK
#        run_exercise_sound_test.sh language WELMORA XCLOSE SOUNDCHECK LANG
set -euo pipefail

[[ $# -eq 4 || ( $# -eq 5 && $1 == language ) ]] \
    || { echo "usage: $0 pipewire|nosound|language WELMORA XCLOSE SOUNDCHECK [LANG]" >&2; exit 2; }
mode=$1
program=$2
xclose=$3
check=$4
language=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
e2e=$here/../e2e
exercises=3
wrong_in=0

name=sound_exercises_$mode
if [[ $mode == language ]]; then
    name=sound_exercises_$language
    sounds=$(cd "$here/../../resources/sounds" && pwd)
    clips=(dobrzebrawo sprobujjeszczeraz)
    # Every language that has clips of its own, Polish (the folder itself)
    # among them.
    clip_languages=(pl)
    for dir in "$sounds"/*/; do
        [[ -f $dir/dobrzebrawo.wav ]] && clip_languages+=("$(basename "$dir")")
    done
    [[ $language != pl && -f $sounds/$language/dobrzebrawo.wav ]] \
        || { echo "$language has no clips of its own in $sounds" >&2; exit 2; }
    exercises=2
    wrong_in=2
fi
workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-exercises.XXXXXX")
program_err=$PWD/$name.stderr
xvfb_pid=
bus_pid=
launcher_pid=
app_pid=

# shellcheck source=../e2e/xserver.sh
source "$e2e/xserver.sh"
# shellcheck source=pulse.sh
source "$here/pulse.sh"

fail() {
    echo "FAIL [$name]: $*" >&2
    [[ -s $program_err ]] && { echo "--- program stderr ---" >&2; tail -n 30 "$program_err" >&2; }
    exit 1
}

cleanup() {
    local rc=$?
    set +e
    stop_process "$app_pid"
    stop_tree "$launcher_pid"
    stop_process "$bus_pid"
    pulse_stop
    stop_process "$xvfb_pid"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

# A language's own file of a clip: pl is the resources' folder itself.
#   clip_file LANG NAME
clip_file() {
    if [[ $1 == pl ]]; then echo "$sounds/$2.wav"; else echo "$sounds/$1/$2.wav"; fi
}

missing=$(missing_accessibility_tools) || fail "$missing is missing (make deps)"
[[ -x $xclose ]] || fail "no xclose helper at $xclose"

start_private_xvfb 1366x768 "$workdir" || { xvfb_pid=${XVFB_PID:-}; fail "no X server"; }
xvfb_pid=$XVFB_PID

theme=/usr/share/sounds/freedesktop/stereo
bell=$theme/bell.oga
fanfare=$theme/complete.oga
recording=
events=$workdir/events.txt
# The last kind of sound in the references: what the reward sounds like.
references=(beep "$bell" fanfare "$fanfare")
if [[ $mode == language ]]; then
    references=(beep "$bell" clip "$(clip_file "$language" dobrzebrawo)")
    # The desktop's language, as Qt reads it on Linux: LANGUAGE first. The
    # locale itself stays one that every machine has.
    export LANGUAGE=$language LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
    # The options as a parent keeps them; everything else the defaults.
    export XDG_CONFIG_HOME=$workdir/config
    mkdir -p "$XDG_CONFIG_HOME/Welmora"
    printf '[General]\nReward=dobrze, brawo!\n' >"$XDG_CONFIG_HOME/Welmora/welmora.conf"
fi
if [[ $mode != nosound ]]; then
    pulse_start pipewire || fail "no PipeWire server"
    silence_start
    # The listening path's delay, measured now for each kind of sound, and
    # the recording's clock, from these references and later ones.
    recording=$pulse_dir/exercises.raw
    : >"$events"
    start=$(date +%s%3N)
    recorder_start "$recording"
    reference_open
    play_references "$events" "${references[@]}"
else
    # A runtime folder with nothing in it and a sound server address that
    # leads nowhere.
    export XDG_RUNTIME_DIR=$workdir/run HOME=$workdir/home
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir "$HOME"
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
fi

# The accessibility bus, through which the driver finds and reads the
# program, is found through a session bus: PipeWire's private one, or one
# that offers nothing else. (Qt 6.4 does not join a bus named by
# AT_SPI_BUS_ADDRESS alone.)
if [[ $mode == nosound ]]; then
    start_session_bus "$workdir" || { bus_pid=${BUS_PID:-}; fail "the session bus did not start"; }
    bus_pid=$BUS_PID
fi
start_accessibility "$workdir"
launcher_pid=$LAUNCHER_PID
"$program" >"$workdir/program.out" 2>"$program_err" &
app_pid=$!

# The system's python: a python of its own on PATH would not know pyatspi.
# Under PipeWire the bell is played as a reference in each quiet moment
# between exercises.
timeout 150 /usr/bin/python3 "$e2e/a11y_tree.py" exercises "$app_pid" "$exercises" "$wrong_in" \
    >"$workdir/driver.out" &
driver_pid=$!
if [[ $mode != nosound ]]; then
    references_when_quiet "$events" beep "$bell" "$workdir/driver.out" "$driver_pid"
else
    wait "$driver_pid"
fi || { cat "$workdir/driver.out"; fail "the driver failed"; }
cat "$workdir/driver.out"
alive "$app_pid" || fail "the program ended during the exercises"
for step in drop snap sum; do
    (( $(grep -c "^$step " "$workdir/driver.out") == exercises )) \
        || { cat "$workdir/driver.out"; fail "the driver did not report $exercises times '$step'"; }
done

if [[ $mode != nosound ]]; then
    # The last reward has ended by now: the driver waits for it before
    # pressing the arrow.
    sleep 0.5
    # The references again: the recording's clock from start to end.
    play_references "$events" "${references[@]}"
    recorder_stop
fi

# Closed as a window manager closes it: a normal end.
window=$(find_window WelmoraPlus 5000) || fail "the main window is gone"
"$xclose" "$window" || fail "could not send WM_DELETE_WINDOW to $window (xclose exit $?)"
await_exit "$app_pid" 10000 || fail "the program did not end within 10 s of its window being closed"
app_pid=
(( EXIT_CODE == 0 )) || fail "the program ended with $EXIT_CODE"

if [[ $mode == nosound ]]; then
    echo "--- program stderr ---"
    cat "$program_err"
    sound_lines=$(grep -Eic 'sound|audio|pulse|alsa|pipewire|gstreamer|openal|multimedia' "$program_err" || true)
    (( sound_lines <= 1 )) || fail "$sound_lines lines about sound on stderr, expected at most one"
    # Nothing started a sound server of its own (a client's autospawn).
    started=$(ls -A "$XDG_RUNTIME_DIR" | grep -Ei 'pulse|pipewire' || true)
    [[ -z $started ]] || fail "a sound server was started in the runtime folder: $started"
    echo "PASS [$name]: $exercises exercises played and the program ended with 0;" \
        "about sound it said: $(grep -Ei 'sound|audio|pulse|alsa|pipewire|gstreamer|openal|multimedia' "$program_err" || echo nothing)"
    exit 0
fi

# What the default options make heard, and when: the bell as the first block
# of the problem enters the area (the second one entering makes none), the
# bell as the merged block appears 500 ms after the snap, the fanfare 866 ms
# after the sum was typed. The driver's times are taken just before each of
# its commands, so a delay measured from them is never shorter than the
# program's own.
#
# In a language's run the reward is the praise, and a wrong sum is answered
# by "try again" 200 ms after its last digit, both in the language's words.
reward="fanfare $fanfare"
try_again=
# Each sound within 100 ms of its time (soundcheck's own allowance)...
allowance=()
if [[ $mode == language ]]; then
    # ...but a language's run is there to tell whose clips are heard, which
    # their lengths do; the pipewire run holds the program to 100 ms. On a
    # virtual machine the listening path's own delay wanders by about 100 ms
    # from run to run, and with it the judgement of every sound.
    allowance=(200)
    reward="clip $(clip_file "$language" dobrzebrawo)"
    try_again="clip $(clip_file "$language" sprobujjeszczeraz)"
    (( $(grep -c "^wrong " "$workdir/driver.out") == 1 )) \
        || { cat "$workdir/driver.out"; fail "the driver did not report the wrong sum once"; }
fi
while read -r step ms _; do
    case $step in
        drop)  echo "program beep $ms $bell" ;;
        snap)  echo "program beep $((ms + 500)) $bell" ;;
        wrong) echo "program ${try_again%% *} $((ms + 200)) ${try_again#* }" ;;
        sum)   echo "program ${reward%% *} $((ms + 866)) ${reward#* }" ;;
    esac
done <"$workdir/driver.out" >>"$events"
# The recording judged with the requests of some clips (all by default)
# against another language's files of them; soundcheck's exit status.
#   judge_as LANG [CLIP...]
judge_as() {
    local other=$1 clip own foreign as=$workdir/events-as-$1.txt
    shift
    (( $# )) || set -- "${clips[@]}"
    cp "$events" "$as"
    for clip; do
        own=$(clip_file "$language" "$clip")
        foreign=$(clip_file "$other" "$clip")
        awk -v own="$own" -v foreign="$foreign" '$1 == "program" && $4 == own { $4 = foreign } { print }' \
            "$as" >"$as.new"
        mv "$as.new" "$as"
        grep -q " $foreign\$" "$as" || return 2
    done
    "$check" "$recording" "$start" "$as" "${allowance[@]}" >"$workdir/check-as-$other.out"
}

keep_recording() {
    cp "$recording" "$PWD/$name.raw"
    cp "$events" "$PWD/$name-events.txt"
}

if ! "$check" "$recording" "$start" "$events" "${allowance[@]}"; then
    keep_recording
    # Whose clips were heard, if another language's: what a wrong clip
    # does to the references after it makes the lines above hard to read.
    if [[ $mode == language ]]; then
        for other in "${clip_languages[@]}"; do
            [[ $other != "$language" ]] || continue
            judge_as "$other" && fail "the clips heard are $other's, not ${language}'s (recording kept as $name.raw)"
        done
    fi
    fail "not every sound was heard once, whole and on time (recording kept as $name.raw)"
fi
if [[ $mode == pipewire ]]; then
    echo "PASS [$name]: $exercises exercises, every bell and fanfare heard once, whole and on time"
    exit 0
fi

# The same recording with one clip's requests judged against another
# language's file of that clip: each must fail, or the recording would not
# tell the languages apart.
for clip in "${clips[@]}"; do
    for other in "${clip_languages[@]}"; do
        [[ $other != "$language" ]] || continue
        rc=0
        judge_as "$other" "$clip" || rc=$?
        case $rc in
            1) echo "judged against $other's $clip.wav the recording fails, as it must" \
                    "($(grep -c '^FAIL' "$workdir/check-as-$other.out") of its sounds judged wrong)" ;;
            0) keep_recording
               cat "$workdir/check-as-$other.out"
               fail "the recording passes for $other's $clip.wav as well: it does not tell $language from $other" ;;
            *) fail "could not judge the recording against $other's $clip.wav (exit $rc)" ;;
        esac
    done
done
echo "PASS [$name]: $exercises exercises under LANGUAGE=$language, every bell heard on time, and" \
    "'try again' and the praise heard whole and on time as ${language}'s own clips, not another language's"
