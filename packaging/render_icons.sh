#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the hicolor icons from the logo: resources/images/welmora-N.png for
# every size the desktop entry's theme gets. Run by hand after the logo
# changes and commit the PNGs, so a build never needs the renderer.
#
# usage: packaging/render_icons.sh      (needs rsvg-convert: make deps)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
images=$(dirname "$here")/resources/images
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is not installed (make deps)" >&2; exit 1; }

for size in 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$images/welmora-$size.png" "$images/logo.svg"
    echo "$images/welmora-$size.png"
done
