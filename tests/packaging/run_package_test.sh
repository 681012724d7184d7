#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb from the build tree with cpack in a temporary directory,
# looks at its control fields and files, unpacks it into a temporary root
# with dpkg-deb -x, validates the installed desktop entry and AppStream
# metadata there, and starts the installed program in a private Xvfb: its
# "WelmoraPlus" window must show, the program must load its installed sound
# module, and closing it must end the program with exit code 0.
#
# usage: run_package_test.sh BUILD_DIR XWAITWIN XCLOSE
set -euo pipefail

readonly TITLE=WelmoraPlus
readonly SCREEN=1366x768
readonly WINDOW_WAIT_S=20
readonly EXIT_WAIT_S=10
readonly MODULE_WAIT_MS=5000

[[ $# -eq 3 ]] || { echo "usage: $0 BUILD_DIR XWAITWIN XCLOSE" >&2; exit 2; }
build=$(cd "$1" && pwd)
xwaitwin=$2
xclose=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-package.XXXXXX")
XVFB_PID=
WAITER_PID=
app_pid=

fail() {
    echo "FAIL [package]: $*" >&2
    [[ -s $workdir/program.log ]] && { echo "--- program output ---" >&2; tail -n 30 "$workdir/program.log" >&2; }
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

missing=$(missing_tool cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli identify Xvfb xauth xwininfo) || fail "$missing is not installed (make deps)"
[[ -f $build/CPackConfig.cmake ]] || fail "no $build/CPackConfig.cmake: configure the build first"
[[ -x $xwaitwin && -x $xclose ]] || fail "no xwaitwin or xclose helper at $xwaitwin, $xclose"

# --- the package -------------------------------------------------------------
started=$(now_ms)
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$workdir/out" >"$workdir/cpack.log" 2>&1 \
    || { tail -n 30 "$workdir/cpack.log" >&2; fail "cpack failed"; }
echo "cpack took $(( $(now_ms) - started )) ms"
mapfile -t debs < <(find "$workdir/out" -maxdepth 1 -name '*.deb')
(( ${#debs[@]} == 1 )) || fail "expected one .deb from cpack, found ${#debs[@]}"
deb=${debs[0]}
echo "Package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == welmora ]] || fail "package name is '$(field Package)', expected welmora"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] \
    || fail "architecture is '$(field Architecture)', expected this machine's"
depends=$(field Depends)
echo "Depends: $depends"
# Named by hand: opened at run time, invisible to dpkg-shlibdeps.
for wanted in sound-theme-freedesktop fonts-liberation; do
    grep -Eq "(^|, )$wanted(,|$| )" <<<"$depends" || fail "Depends lacks $wanted"
done
# Computed from the binary and its sound module (Qt Multimedia is the
# module's alone): the Qt libraries they link, with versions.
for wanted in libqt6widgets6 libqt6multimedia6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$wanted \(>= [^)]+\)" <<<"$depends" \
        || fail "Depends lacks a versioned $wanted: were the dependencies computed from the binary?"
done

mkdir "$workdir/root"
dpkg-deb -x "$deb" "$workdir/root"
root=$workdir/root
for path in usr/bin/welmora \
            usr/share/applications/welmora.desktop \
            usr/share/metainfo/example.welmora.welmora.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/welmora.svg \
            usr/share/doc/welmora/copyright \
            usr/share/doc/welmora/changelog.gz \
            usr/share/man/man6/welmora.6.gz \
            usr/share/man/en/man6/welmora.6.gz \
            usr/share/man/uk/man6/welmora.6.gz; do
    [[ -f $root/$path ]] || fail "the package does not install /$path"
done
[[ -x $root/usr/bin/welmora ]] || fail "/usr/bin/welmora is not executable"
# The sound module, in a private directory of the program's.
mapfile -t modules < <(cd "$root" && find usr/lib -name libwelmora_sound.so -path '*/welmora/*')
(( ${#modules[@]} == 1 )) || fail "expected one sound module in /usr/lib/.../welmora/, found ${#modules[@]}"
module=${modules[0]}
echo "Sound module: /$module"
for size in 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/welmora.png
    [[ -f $icon ]] || fail "the package does not install the ${size} px icon"
    actual=$(identify -format '%wx%h' "$icon") || fail "cannot read $icon"
    [[ $actual == "${size}x${size}" ]] || fail "the ${size} px icon is $actual"
done
# Nothing of the build tree may leak in: no libraries, headers or tests.
unexpected=$(cd "$root" && find . -type f \
    ! -path ./usr/bin/welmora \
    ! -path "./$module" \
    ! -path ./usr/share/applications/welmora.desktop \
    ! -path './usr/share/metainfo/*' \
    ! -path './usr/share/icons/hicolor/*/apps/welmora.*' \
    ! -path './usr/share/doc/welmora/*' \
    ! -path './usr/share/man/*man6/welmora.6.gz' | sort)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

# The installed files, as a software centre would see them: the metadata's
# launchable must find the desktop entry in the same tree.
desktop-file-validate "$root/usr/share/applications/welmora.desktop" \
    || fail "the installed desktop entry does not validate"
appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate with appstreamcli"

# --- the installed program ---------------------------------------------------
start_private_xvfb "$SCREEN" "$workdir" || fail "no X server"
export QT_QPA_PLATFORM=xcb
# A clean environment for Qt's state, so nothing of the caller's leaks in.
export XDG_RUNTIME_DIR=$workdir/runtime XDG_CONFIG_HOME=$workdir/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
watch_for_window "$xwaitwin" "$TITLE" "$WINDOW_WAIT_S" "$workdir"
echo "Starting the installed program on $DISPLAY"
"$root/usr/bin/welmora" >"$workdir/program.log" 2>&1 &
app_pid=$!
await_window "$app_pid" "$workdir"
read_geometry "$WINDOW"
echo "Window $WINDOW: ${WIN_W}x${WIN_H} at ($WIN_X, $WIN_Y)"
# Loaded once the window is painted, from the installed tree, not the build.
deadline=$(( $(now_ms) + MODULE_WAIT_MS ))
until grep -qF "$root/$module" "/proc/$app_pid/maps" 2>/dev/null; do
    (( $(now_ms) < deadline )) || fail "the installed program did not load /$module"
    sleep 0.05
done
! grep -q 'sound module' "$workdir/program.log" || fail "the program could not use its sound module"
echo "The installed program loaded its installed sound module"
close_and_expect_clean_exit "$xclose" "$WINDOW" "$app_pid" "$EXIT_WAIT_S"
app_pid=
echo "PASS [package]: $(basename "$deb") installs, validates, starts and closes with exit code 0"
