#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the picture at the top of the README and in the AppStream metadata:
# the exercise window at 1366x768 with an exercise in progress. Both blocks
# of the sum are in the problem area, and the paw beside the first shows
# where the second belongs.
#
# The exercise is random, so the script reads it off the screen as a person
# would: the sum's two numbers from the top line (each digit matched against
# Liberation Sans Bold, the face the window uses), and the blocks from their
# raised frames and dots. Then it drags the two blocks with xdotool.
#
# usage: packaging/make_screenshot.sh [BUILD_DIR [OUTPUT_PNG [feedback]]]
#   defaults: build, docs/screenshot.png. Run by hand; commit the picture.
#   feedback: a journal of two children, Ola chosen at start, and feedback
#   on the screen chosen; Ola is shown at the menu, and the two blocks are put
#   together. OUTPUT_PNG then shows a wrong sum with its words, and
#   OUTPUT_PNG with "-praise" before ".png" the praise after the right one.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
build=$(cd "${1:-$repo/build}" && pwd)
output=${2:-$repo/docs/screenshot.png}
mode=${3:-}
program=$build/welmora
xclose=$build/tests/e2e/xclose
xwaitwin=$build/tests/e2e/xwaitwin
font=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

readonly TITLE=WelmoraPlus
# The window's own layout at 1366x768 (the e2e tests check it).
readonly WINDOW_W=1155 WINDOW_H=699
readonly BAND_TOP=19 BAND_H=70     # the line with the sum, below the menu bar
readonly DIGIT_PX=35               # the sum's font: Arial (Liberation Sans) Bold, 35 px

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-shot.XXXXXX")
XVFB_PID=
WAITER_PID=
app_pid=

fail() {
    echo "make_screenshot.sh: $*" >&2
    exit 1
}

source "$repo/tests/e2e/xserver.sh"
source "$repo/tests/packaging/window.sh"

cleanup() {
    local rc=$?
    set +e
    stop_process "$WAITER_PID"
    stop_process "$app_pid"
    stop_process "$XVFB_PID"
    rm -rf "$workdir"
    exit "$rc"
}
trap cleanup EXIT

for tool in Xvfb xauth xdotool xwininfo import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (make deps)"
done
[[ -f $font ]] || fail "no $font (fonts-liberation)"
[[ -x $program && -x $xclose && -x $xwaitwin ]] || fail "build first: no $program, $xclose or $xwaitwin"

start_private_xvfb 1366x768 "$workdir" || fail "no X server"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$workdir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
if [[ $mode == feedback ]]; then
    export XDG_DATA_HOME=$workdir/data XDG_CONFIG_HOME=$workdir/config
    mkdir -p "$XDG_DATA_HOME/Welmora" "$XDG_CONFIG_HOME/Welmora"
    "$build/tests/journalfill" "$XDG_DATA_HOME/Welmora/journal.sqlite" 3 "Ola:3" "Staś:6" >/dev/null \
        || fail "build the tests first: no journalfill"
    printf 'ShowFeedback=true\n' >"$XDG_CONFIG_HOME/Welmora/welmora.conf"
fi
watch_for_window "$xwaitwin" "$TITLE" 20 "$workdir"
"$program" >"$workdir/program.log" 2>&1 &
app_pid=$!
if [[ $mode == feedback ]]; then
    # "Kto ćwiczy?" first: Return chooses Ola, who is then shown at the menu.
    xdotool search --sync --onlyvisible --name 'Kto ćwiczy' >/dev/null
    sleep 0.5
    xdotool key Return
fi
await_window "$app_pid" "$workdir"
settle_geometry "$WINDOW" "${WINDOW_W}x${WINDOW_H}+105+1" 2
origin_x=$WIN_X
origin_y=$WIN_Y
sleep 0.5   # the first paint; nothing here is timed

snap() {
    import -window "$WINDOW" "$1" || fail "no screenshot of window $WINDOW"
}

# components PICTURE GEOMETRY KEEP: the connected components in a part of
# the picture, one "WxH+X+Y" a line: of dark marks (KEEP black: text, dots)
# or of pure white (KEEP white: the lit edges of raised frames).
components() {
    local select=(-threshold 50%) colour='gray(0)'
    if [[ $3 == white ]]; then
        select=(-fuzz 1% -fill black +opaque white -threshold 50%)
        colour='gray(255)'
    fi
    # Grey whatever the colours elsewhere (the child's picture): the
    # components are then named gray(0) and gray(255).
    convert "$1" -crop "$2" +repage "${select[@]}" -colorspace Gray \
        -define connected-components:verbose=true -connected-components 8 null: \
        | awk -v keep="$colour" 'NR > 1 && $NF == keep && $4 > 8 { print $2 }'
}

# --- the sum ---------------------------------------------------------------
snap "$workdir/start.png"
convert "$workdir/start.png" -crop "${WINDOW_W}x${BAND_H}+0+${BAND_TOP}" +repage -threshold 50% "$workdir/band.png"
for d in 0 1 2 3 4 5 6 7 8 9; do
    convert -background white -fill black -font "$font" -pointsize "$DIGIT_PX" -density 72 \
        "label:$d" -trim +repage -threshold 50% "$workdir/digit$d.png"
done

# read_digit WxH+X+Y: the digit in that box of the band, by the fewest
# differing pixels against each digit drawn at the box's size.
read_digit() {
    local box=$1 size=${1%%+*} best= best_diff= d diff
    convert "$workdir/band.png" -crop "$box" +repage "$workdir/glyph.png"
    for d in 0 1 2 3 4 5 6 7 8 9; do
        convert "$workdir/digit$d.png" -resize "${size}!" -threshold 50% "$workdir/try.png"
        diff=$(compare -metric AE "$workdir/glyph.png" "$workdir/try.png" null: 2>&1 || true)
        diff=${diff%% *}
        if [[ -z $best_diff ]] || (( diff < best_diff )); then best=$d best_diff=$diff; fi
    done
    echo "$best"
}

# Digits are the tallest marks on the line; the first shorter one is the plus.
mapfile -t marks < <(components "$workdir/band.png" "${WINDOW_W}x${BAND_H}+0+0" black \
                     | awk -F'[x+]' '{ print $3, $2, $0 }' | sort -n | cut -d' ' -f3)
(( ${#marks[@]} >= 4 )) || fail "cannot find the sum on the window's top line"
tallest=$(printf '%s\n' "${marks[@]}" | awk -F'[x+]' '$2 > m { m = $2 } END { print m }')
first= second= seen_plus=
for mark in "${marks[@]}"; do
    height=$(awk -F'[x+]' '{ print $2 }' <<<"$mark")
    if (( height * 10 >= tallest * 8 )); then
        digit=$(read_digit "$mark")
        if [[ -z $seen_plus ]]; then first+=$digit; else second+=$digit; fi
    elif [[ -z $seen_plus ]]; then
        seen_plus=yes
    else
        break   # the equals sign
    fi
done
[[ -n $first && -n $second ]] || fail "cannot read the sum on the window's top line"
first=$(( 10#$first ))
second=$(( 10#$second ))
echo "The sum on the screen: $first + $second ="

# --- the blocks ------------------------------------------------------------
# Each block's raised frame has a white top and left edge: its bounding box
# is the block. Its value is the number of dots inside.
play_top=$(( BAND_TOP + BAND_H + 2 ))
play_h=$(( 530 - play_top ))
mapfile -t frames < <(components "$workdir/start.png" "${WINDOW_W}x${play_h}+0+${play_top}" white \
                      | awk -F'[x+]' '$1 > 100 && $2 > 40')
(( ${#frames[@]} >= 2 )) || fail "cannot find the blocks"
declare -A value_of=()
for frame in "${frames[@]}"; do
    IFS='x+' read -r w h x y <<<"$frame"
    y=$(( y + play_top ))
    dots=$(components "$workdir/start.png" "$(( w - 6 ))x$(( h / 2 ))+$(( x + 3 ))+$(( y + 3 ))" black \
           | awk -F'[x+]' '$1 >= 12 && $2 >= 12' | wc -l)
    value_of["$w $h $x $y"]=$dots
done

# pick VALUE [EXCEPT]: a block showing VALUE, other than EXCEPT.
pick() {
    local block
    for block in "${!value_of[@]}"; do
        [[ ${value_of[$block]} == "$1" && $block != "${2:-}" ]] && { echo "$block"; return 0; }
    done
    return 1
}
first_block=$(pick "$first") || fail "no block shows $first"
second_block=$(pick "$second" "$first_block") || fail "no other block shows $second"

# drag "W H X Y" TO_X TO_Y: takes the block by an empty spot of its frame
# and moves its top left corner to (TO_X, TO_Y), in window coordinates, in
# small steps as a hand would.
drag() {
    local w h x y
    read -r w h x y <<<"$1"
    local grab_x=$(( x + w - 25 )) grab_y=$(( y + h - 12 ))
    local dx=$(( $2 - x )) dy=$(( $3 - y )) steps=20 i
    xdotool mousemove $(( origin_x + grab_x )) $(( origin_y + grab_y )) mousedown 1
    for (( i = 1; i <= steps; ++i )); do
        xdotool mousemove $(( origin_x + grab_x + dx * i / steps )) $(( origin_y + grab_y + dy * i / steps ))
    done
    xdotool mouseup 1
}

# Both into the area below the lower line, apart: the paw appears beside
# the first, where the second belongs.
drag "$first_block" 120 570
drag "$second_block" 640 600
sleep 0.5

snap "$workdir/paw.png"
# The paw stands right of the first block: its outline is not the background.
paw_marks=$(convert "$workdir/paw.png" -crop "30x60+346+$(( 530 + 20 ))" +repage \
    -fuzz 10% -fill white -opaque '#efefef' -threshold 60% -negate -format '%[fx:mean]' info:)
awk -v m="$paw_marks" 'BEGIN { exit !(m > 0.01) }' \
    || fail "no paw beside the first block; the picture would show no exercise in progress"

mkdir -p "$(dirname "$output")"
if [[ $mode == feedback ]]; then
    # The second block against the first: they join, and the box for the
    # sum comes.
    read -r w1 _ _ _ <<<"$first_block"
    read -r w2 h2 _ _ <<<"$second_block"
    drag "$w2 $h2 640 600" $(( 120 + w1 )) 570
    sleep 1
    xdotool type --delay 150 "$(( first + second + 1 ))"
    sleep 0.6
    snap "$output"
    for (( i = 0; i < 2; ++i )); do xdotool key BackSpace; done
    xdotool type --delay 150 "$(( first + second ))"
    sleep 1.5   # the praise comes with the reward
    snap "${output%.png}-praise.png"
    echo "Written: $output and ${output%.png}-praise.png ($first + $second, a wrong sum, then the praise)"
    "$xclose" "$WINDOW" >/dev/null || true
    exit 0
fi
cp "$workdir/paw.png" "$output"
echo "Written: $output (${WINDOW_W}x${WINDOW_H}: $first + $second, both blocks in the area, the paw showing)"
"$xclose" "$WINDOW" >/dev/null || true
