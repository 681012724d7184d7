#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Wine prefix the Windows tests run in, once:
#   prefix.sh PREFIX [desktop]
# With "desktop", Wine shows every window on a desktop of its own, 1366 x 768,
# where it frames, places and activates windows as Windows does (without it,
# the X server's window manager does that its own way).
# A fresh prefix, made to look like Windows where the program looks: the
# dialog fonts stand for Liberation Sans (Wine's own are not seen by Qt), and
# Media\tada.wav, the fanfare, exists. Its HOME is private too, since Wine
# writes menu entries there.
set -euo pipefail
prefix=$1
mode=${2:-}
if [ -f "$prefix/.welmora-ready" ]; then
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$prefix/home"
export WINEPREFIX=$prefix HOME=$prefix/home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
wineserver -w

for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Arial" "MS Sans Serif"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Liberation Sans" /f >/dev/null 2>&1
done
if [[ $mode == desktop ]]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1366x768 /f >/dev/null 2>&1
fi
wineserver -w

media="$prefix/drive_c/windows/Media"
mkdir -p "$media"
# Windows' own fanfare, as a tone of a second.
sox -q -n -r 44100 -b 16 -c 2 "$media/tada.wav" synth 1 sine 660 vol 0.5

touch "$prefix/.welmora-ready"
