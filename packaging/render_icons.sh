#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the hicolor icons from the logo: resources/images/welmora-N.png for
# every size the desktop entry's theme gets, and the Windows program's icon
# packaging/windows/welmora.ico with every size Windows asks for. Run by hand
# after the logo changes and commit the results, so a build never needs the
# renderer.
#
# usage: packaging/render_icons.sh      (needs rsvg-convert and ImageMagick's
#                                        convert: make deps)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
images=$(dirname "$here")/resources/images
for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (make deps)" >&2; exit 1; }
done

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$images/welmora-$size.png" "$images/logo.svg"
    echo "$images/welmora-$size.png"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$work/$size.png" "$images/logo.svg"
    layers+=("$work/$size.png")
done
convert "${layers[@]}" "$here/windows/welmora.ico"
echo "$here/windows/welmora.ico"
