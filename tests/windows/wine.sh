#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the build under Wine, in the build's own Wine
# prefix (made by prefix.sh), with Wine's own messages off:
#   wine.sh PROGRAM.exe [ARGS...]
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the build's Wine prefix (tests/windows/prefix.sh)}"
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
