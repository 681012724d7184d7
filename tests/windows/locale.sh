# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash

# Sourced by the Windows tests that need a Windows user of a given language.
#
# Wine gives a Windows program its user and display language from the Unix
# locale it is started in (LC_ALL, else LC_MESSAGES, else LANG). A locale
# this machine lacks makes glibc fall back to "C": Wine then still reads the
# language from LC_ALL, but with an ASCII code page, in which it cannot name
# a file in Cyrillic. So the locales come from localedef, compiled once
# into a folder of the build, and only Wine gets them:
#   make_locales DIR uk_UA.UTF-8 ...
#   in_locale DIR uk_UA.UTF-8 wine setup.exe /S

# make_locales DIR NAME...: compiles each glibc locale NAME (language_COUNTRY
# .CHARSET) missing from DIR into it; non-zero if localedef cannot (the
# Debian package locales holds the sources).
make_locales() {
    local dir=$1 name tmp
    shift
    mkdir -p "$dir"
    for name in "$@"; do
        [[ -f $dir/$name/LC_CTYPE ]] && continue
        # Compiled aside and moved in whole: a test stopped halfway leaves
        # no locale that only looks complete.
        tmp=$(mktemp -d "$dir/.$name.XXXXXX")
        # localedef exits non-zero over warnings about the sources alone.
        localedef --quiet -i "${name%%.*}" -f "${name#*.}" "$tmp/$name" >"$tmp/log" 2>&1 || true
        if [[ ! -f $tmp/$name/LC_CTYPE ]]; then
            cat "$tmp/log" >&2
            rm -rf "$tmp"
            echo "localedef could not make the locale $name (is the package locales installed?)" >&2
            return 1
        fi
        mv -T "$tmp/$name" "$dir/$name" 2>/dev/null || true
        rm -rf "$tmp"
    done
}

# in_locale DIR NAME PROGRAM [ARGS...]: runs PROGRAM (found in PATH, never
# a shell function) in the locale NAME of DIR, the shell's own untouched.
in_locale() {
    local dir=$1 name=$2
    shift 2
    env LOCPATH="$dir" LC_ALL="$name" "$@"
}
