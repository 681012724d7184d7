#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The exercise window on a high-DPI screen lays out exactly as on an ordinary
# one, in twice the pixels.
#
# Starts the program twice, each in a private Xvfb: at 1366x768, and at
# 2732x1536 with QT_SCALE_FACTOR=2, where Qt reports the same 1366x768
# logical screen. Then checks:
#   - the window is 1155x699 at (105, 1) at scale 1, and exactly twice that in
#     device pixels at scale 2: 2310x1398 at (210, 2). Not at x = 211, where
#     centring in device pixels would put it: the program centres in logical
#     pixels, (1366 - 1155) / 2 = 105, and Qt doubles that.
#   - the two horizontal lines that frame the play area lie on logical row y
#     at scale 1 and on device rows 2y and 2y + 1 at scale 2;
#   - the parts that do not depend on the exercise drawn (the menu bar and
#     the arrow panel) look the same once the scale 2 picture is halved;
#   - the scale 2 picture is drawn in its own pixels, not a scale 1 picture
#     blown up: halving and doubling it again loses detail.
# Leaves hidpi_1x.png and hidpi_2x.png (the window, as the screen shows it)
# in the working directory for a person to look at.
#
# usage: run_hidpi_test.sh WELMORA XWAITWIN XCLOSE
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly WINDOW_WAIT_S=20
readonly SETTLE_S=2
readonly EXIT_WAIT_S=10
readonly LOGICAL=1155x699+105+1
# The fixed parts, as logical regions WxH+X+Y, each with the root mean square
# difference (0..1) allowed between the scale 1 picture and the halved scale 2
# one. Text is hinted for its pixel size, so glyph edges differ a little
# (measured: menu bar 0.040, arrow panel 0.004); the same part one pixel off
# differs more (menu bar 0.092 to 0.10, arrow panel 0.020 to 0.038).
readonly FIXED_REGIONS=("1155x20+0+0 0.065 menu bar" "200x62+955+637 0.012 arrow panel")
# The least detail the menu bar at scale 2 must lose when halved and doubled
# again (measured 0.049; a scale 1 picture blown up loses none).
readonly DETAIL_MIN=0.02

[[ $# -eq 3 ]] || { echo "usage: $0 WELMORA XWAITWIN XCLOSE" >&2; exit 2; }
program=$1
xwaitwin=$2
xclose=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
out=$PWD

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-hidpi.XXXXXX")
XVFB_PID=
WAITER_PID=
app_pid=

fail() {
    echo "FAIL [hidpi]: $*" >&2
    [[ -s $workdir/program.log ]] && { echo "--- program output ---" >&2; tail -n 30 "$workdir/program.log" >&2; }
    local log
    for log in "$workdir"/x*/xvfb.log; do
        [[ -s $log ]] && { echo "--- $log ---" >&2; tail -n 20 "$log" >&2; }
    done
    if [[ -n $XVFB_PID ]]; then
        kill -0 "$XVFB_PID" 2>/dev/null && echo "Xvfb ($DISPLAY) is still running" >&2 \
            || echo "Xvfb ($DISPLAY) is gone" >&2
    fi
    exit 1
}

source "$repo/tests/e2e/xserver.sh"
source "$here/window.sh"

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
trap 'exit 130' INT
trap 'exit 143' TERM HUP

missing=$(missing_tool Xvfb xauth xwininfo import convert compare) || fail "$missing is not installed (make deps)"
[[ -x $program ]] || fail "no program at $program"
[[ -x $xwaitwin && -x $xclose ]] || fail "no xwaitwin or xclose helper at $xwaitwin, $xclose"

# run_at SCREEN SCALE EXPECTED_GEOMETRY PICTURE
#   Shows the window on a fresh Xvfb, records its geometry in GEOMETRY and
#   the window's pixels in PICTURE, closes it and stops the server.
run_at() {
    local screen=$1 scale=$2 expected=$3 picture=$4
    local server=$workdir/x$scale
    mkdir "$server"
    start_private_xvfb "$screen" "$server" || fail "no X server at $screen"
    watch_for_window "$xwaitwin" "$TITLE" "$WINDOW_WAIT_S" "$server"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$workdir/program.log" 2>&1 &
    app_pid=$!
    await_window "$app_pid" "$server"
    settle_geometry "$WINDOW" "$expected" "$SETTLE_S"
    GEOMETRY=${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}
    echo "screen $screen, QT_SCALE_FACTOR=$scale: window ${WIN_W}x${WIN_H} at ($WIN_X, $WIN_Y)"
    import -window root -crop "$GEOMETRY" +repage "$picture" 2>"$workdir/import.log" \
        || fail "no screenshot: $(cat "$workdir/import.log")"
    close_and_expect_clean_exit "$xclose" "$WINDOW" "$app_pid" "$EXIT_WAIT_S"
    app_pid=
    stop_process "$XVFB_PID"
    XVFB_PID=
}

# times_two WxH+X+Y: every figure doubled.
times_two() {
    [[ $1 =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "bad geometry $1"
    echo "$(( BASH_REMATCH[1] * 2 ))x$(( BASH_REMATCH[2] * 2 ))+$(( BASH_REMATCH[3] * 2 ))+$(( BASH_REMATCH[4] * 2 ))"
}

run_at 1366x768 1 "$LOGICAL" "$out/hidpi_1x.png"
g1=$GEOMETRY
run_at 2732x1536 2 "$(times_two "$LOGICAL")" "$out/hidpi_2x.png"
g2=$GEOMETRY
echo "Screenshots: $out/hidpi_1x.png, $out/hidpi_2x.png"

[[ $g1 == "$LOGICAL" ]] || fail "at 1366x768 the window is $g1, expected $LOGICAL"
[[ $g2 == "$(times_two "$g1")" ]] \
    || fail "at 2732x1536 with scale 2 the window is $g2, expected twice $g1: $(times_two "$g1")"

# dark_rows PICTURE: the rows whose mean grey is below half, one a line.
dark_rows() {
    local height
    height=$(identify -format '%h' "$1")
    convert "$1" -colorspace gray -scale "1x${height}!" -depth 8 txt:- \
        | awk -F'[ ,:()]+' 'NR > 1 && $4 < 128 { print $2 }'
}
mapfile -t rows1 < <(dark_rows "$out/hidpi_1x.png")
mapfile -t rows2 < <(dark_rows "$out/hidpi_2x.png")
echo "lines at scale 1: rows ${rows1[*]}; at scale 2: rows ${rows2[*]}"
(( ${#rows1[@]} == 2 )) || fail "expected the two lines of the play area at scale 1, found rows: ${rows1[*]}"
expected_rows=()
for y in "${rows1[@]}"; do expected_rows+=($(( 2 * y )) $(( 2 * y + 1 ))); done
[[ ${rows2[*]} == "${expected_rows[*]}" ]] \
    || fail "at scale 2 the lines are on rows ${rows2[*]}, expected ${expected_rows[*]}"

# rmse A B: root mean square difference, 0..1. compare exits 1 when the
# pictures differ at all, which is no error here.
rmse() {
    local report
    report=$(compare -metric RMSE "$1" "$2" null: 2>&1) || (( $? == 1 )) \
        || fail "compare failed: $report"
    sed -n 's/.*(\(.*\)).*/\1/p' <<<"$report"
}
convert "$out/hidpi_2x.png" -scale 50% "$workdir/halved.png"
for entry in "${FIXED_REGIONS[@]}"; do
    read -r region most part <<<"$entry"
    convert "$out/hidpi_1x.png" -crop "$region" +repage "$workdir/a.png"
    convert "$workdir/halved.png" -crop "$region" +repage "$workdir/b.png"
    diff=$(rmse "$workdir/a.png" "$workdir/b.png")
    echo "$part ($region): scale 1 against halved scale 2 differ by $diff (at most $most)"
    awk -v d="$diff" -v m="$most" 'BEGIN { exit !(d != "" && d <= m) }' \
        || fail "the $part looks different at scale 2: moved, resized or drawn otherwise (difference $diff)"
done

convert "$out/hidpi_2x.png" -crop 2310x40+0+0 +repage "$workdir/menu.png"
convert "$workdir/menu.png" -scale 50% -scale 200% "$workdir/blown.png"
detail=$(rmse "$workdir/menu.png" "$workdir/blown.png")
echo "detail of the menu bar at scale 2 lost by halving: $detail (at least $DETAIL_MIN)"
awk -v d="$detail" -v m="$DETAIL_MIN" 'BEGIN { exit !(d != "" && d >= m) }' \
    || fail "the scale 2 picture has no more detail than a scale 1 one blown up ($detail)"

echo "PASS [hidpi]: $g1 at scale 1, $g2 at scale 2"
