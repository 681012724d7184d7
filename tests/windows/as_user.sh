#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program of the build as wine.sh does, for a Windows user of
# the language of a locale (made for Wine alone by locale.sh):
#   as_user.sh LOCALE BUILD_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
[[ $# -ge 3 ]] || { echo "usage: $0 LOCALE BUILD_DIR PROGRAM.exe [ARGS...]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
locale=$1
build=$2
shift 2
# shellcheck source=locale.sh
source "$here/locale.sh"
make_locales "$build/test-locales" "$locale"
in_locale "$build/test-locales" "$locale" bash "$here/wine.sh" "$@"
