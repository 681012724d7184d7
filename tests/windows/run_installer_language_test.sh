#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer's language, under Wine on a private X server, in a fresh
# Wine prefix. The installer asks no question: it speaks the user's Windows
# display language, where it has it, and Polish otherwise. Wine takes that
# language from the Unix locale (tests/windows/locale.sh), so each user here
# is a locale. Installed one over the other, by a Polish, an English, a
# German and a Ukrainian user, in that order:
#  - its first page is captioned in the user's language (Polish for the
#    German user), as NSIS words it;
#  - installed silently (/S), it keeps the language it chose (a LANGID)
#    beside its uninstall entry, and the Start-menu shortcut has that
#    language's name: the only Welmora shortcut, the one of the installation
#    before, in another language, gone.
# The Ukrainian user gives the program's language for everyone (/LANGUAGE=en):
# it goes to the computer's defaults, the installer keeping its own.
# Then, started by an English user after the Ukrainian installation, the
# uninstaller speaks Ukrainian, and silently it removes the program, its
# shortcut, its uninstall entry and the computer's defaults.
#
# usage: run_installer_language_test.sh WINDOWS_BUILD_DIR
set -euo pipefail

readonly KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Welmora'
readonly POLICIES='HKLM\Software\Policies\Welmora'
readonly WINDOW_WAIT_MS=60000

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e/xserver.sh
source "$here/../e2e/xserver.sh"
# shellcheck source=locale.sh
source "$here/locale.sh"
setup=$(ls "$build"/welmora-*-setup.exe | head -n 1)
version=$(basename "$setup")
version=${version#welmora-}
version=${version%-setup.exe}

# LOCALE|LANGID|SHORTCUT|SETUP CAPTION: the installer's languages as each
# user should get them: the LANGIDs are Windows' own, the shortcut names the
# installer's, the captions those of NSIS's language files.
readonly POLISH="pl_PL.UTF-8|1045|Welmora - dodawanie dla dzieci|Instalator Welmora $version"
readonly UKRAINIAN="uk_UA.UTF-8|1058|Welmora - додавання для дітей|Welmora $version Встановлення"
readonly ENGLISH="en_US.UTF-8|1033|Welmora - addition for children|Welmora $version Setup"
# A language the installer lacks: Polish, the first.
readonly GERMAN="de_DE.UTF-8|1045|Welmora - dodawanie dla dzieci|Instalator Welmora $version"
readonly UNINSTALL_CAPTION_UKRAINIAN="Welmora $version Видалення"

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-windows-languages.XXXXXX")
XVFB_PID=
cleanup() {
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null || true
    stop_process "$XVFB_PID"
    rm -rf "$workdir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

locales=$build/test-locales
make_locales "$locales" pl_PL.UTF-8 uk_UA.UTF-8 en_US.UTF-8 de_DE.UTF-8 \
    || fail "no locales for Wine's users"
export WINEPREFIX=$workdir/prefix
bash "$here/prefix.sh" "$WINEPREFIX"
export HOME=$WINEPREFIX/home WINEDEBUG=-all
start_private_xvfb 1366x768 "$workdir"

programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"

# reg_value KEY NAME: the value's data, or nothing (a name may hold blanks).
reg_value() {
    { wine reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' \
        | awk -v name="$2" '{ line = $0; sub(/^ +/, "", line) } index(line, name " ") == 1 { print $NF }'
}

# waits_for_caption MS EXPECTED: waits up to MS ms for a Welmora window
# captioned EXPECTED (without the blank NSIS puts after it; the X tools speak
# UTF-8 for it). A window may be named once before NSIS gives it its
# language's caption, so every name seen is kept: on failure they are
# printed, the last one first.
waits_for_caption() {
    local deadline=$(( $(now_ms) + $1 )) expected=$2 id name
    seen=()
    while (( $(now_ms) < deadline )); do
        for id in $(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name Welmora 2>/dev/null || true); do
            name=$(LC_ALL=C.UTF-8 xdotool getwindowname "$id" 2>/dev/null) || continue
            name=${name% }
            [[ $name == "$expected" ]] && return 0
            [[ ${seen[0]:-} == "$name" ]] || seen=("$name" "${seen[@]}")
        done
        sleep 0.1
    done
    return 1
}

# shows_caption LOCALE CAPTION PROGRAM: PROGRAM, started by a user of
# LOCALE, shows a window captioned CAPTION; the window is then done away
# with, with Wine's whole session.
shows_caption() {
    local locale=$1 expected=$2 program=$3 shown=0
    in_locale "$locales" "$locale" wine "$program" >/dev/null 2>&1 &
    local pid=$!
    waits_for_caption "$WINDOW_WAIT_MS" "$expected" && shown=1
    import -window root "$PWD/e2e_windows_language_${locale%%.*}_$(basename "$program" .exe).png" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if (( ! shown )); then
        (( ${#seen[@]} )) || fail "$(basename "$program") showed no window to a user of $locale"
        fail "$(basename "$program") showed a user of $locale '${seen[0]}', expected '$expected'" \
             "(every Welmora window seen, newest first: $(printf "'%s' " "${seen[@]}"))"
    fi
    echo "$locale: $(basename "$program") shows '$expected'"
}

# install_as CASE [OPTION...]: the installer's caption for the case's user,
# then a silent installation by them with the OPTIONs.
install_as() {
    local locale langid shortcut caption found
    IFS='|' read -r locale langid shortcut caption <<<"$1"
    shift
    shows_caption "$locale" "$caption" "$setup"

    in_locale "$locales" "$locale" wine "$(winepath -w "$setup")" /S "$@"
    wineserver -w
    found=$(reg_value "$KEY" "Installer Language")
    [[ $found == "$langid" ]] \
        || fail "installed by a user of $locale, the installer kept the language '$found', expected $langid"
    [[ -f $programs/$shortcut.lnk ]] \
        || fail "installed by a user of $locale, no Start-menu shortcut '$shortcut': $(ls "$programs")"
    mapfile -t found < <(cd "$programs" && ls -1 -- Welmora*.lnk)
    (( ${#found[@]} == 1 )) \
        || fail "installed by a user of $locale, more Welmora shortcuts than '$shortcut': ${found[*]}"
    echo "$locale: language $langid kept, shortcut '$shortcut'"
}

install_as "$POLISH"
install_as "$ENGLISH"
install_as "$GERMAN"
install_as "$UKRAINIAN" /LANGUAGE=en
language=$(reg_value "$POLICIES" Language)
[[ $language == en ]] || fail "/LANGUAGE=en wrote the program's language '$language' to $POLICIES"

IFS='|' read -r _ _ uk_shortcut _ <<<"$UKRAINIAN"
uninstaller="$WINEPREFIX/drive_c/Program Files/Welmora/uninstall.exe"
[[ -f $uninstaller ]] || fail "no uninstaller installed"
shows_caption en_US.UTF-8 "$UNINSTALL_CAPTION_UKRAINIAN" "$uninstaller"
[[ -f $programs/$uk_shortcut.lnk ]] || fail "the uninstaller's window alone removed the shortcut"

echo "uninstalling silently, as an English user"
in_locale "$locales" en_US.UTF-8 wine 'C:\Program Files\Welmora\uninstall.exe' /S
# The uninstaller starts itself again from %TEMP% and returns at once.
wineserver -w
[[ ! -e $uninstaller ]] || fail "the uninstaller left the program behind"
[[ ! -e $programs/$uk_shortcut.lnk ]] || fail "the uninstaller left the Ukrainian shortcut behind"
if wine reg query "$KEY" >/dev/null 2>&1; then
    fail "the uninstall entry is left behind"
fi
if wine reg query "$POLICIES" >/dev/null 2>&1; then
    fail "the computer's defaults are left behind"
fi
echo "PASS: the installer spoke Polish, English, Polish for German and Ukrainian, kept each" \
    "language and named the shortcut in it, and set the program's language apart; the" \
    "uninstaller spoke the installation's Ukrainian to an English user and removed it all"
