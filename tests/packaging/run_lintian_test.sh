#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb from the build tree with cpack, as `make package` does, in
# a temporary directory, and puts it through Debian's package checker:
# lintian must report no error and no warning (its info tags are printed
# for the record). Then checks what lintian cannot know: the changelog's
# newest entry is this version, the copyright file names exactly the
# licences whose texts are in LICENSES/, and the manual pages render
# without a groff warning.
#
# usage: run_lintian_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR SOURCE_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)

workdir=$(mktemp -d "${TMPDIR:-/tmp}/welmora-lintian.XXXXXX")
trap 'rm -rf "$workdir"' EXIT

fail() { echo "FAIL [lintian]: $*" >&2; exit 1; }

for tool in cpack lintian dpkg-deb dpkg-parsechangelog man; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (make deps)"
done
[[ -f $build/CPackConfig.cmake ]] || fail "no $build/CPackConfig.cmake: configure the build first"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$workdir/out" >"$workdir/cpack.log" 2>&1 \
    || { tail -n 30 "$workdir/cpack.log" >&2; fail "cpack failed"; }
mapfile -t debs < <(find "$workdir/out" -maxdepth 1 -name '*.deb')
(( ${#debs[@]} == 1 )) || fail "expected one .deb from cpack, found ${#debs[@]}"
deb=${debs[0]}
echo "Package: $(basename "$deb")"

# Every tag, info and pedantic ones included, goes to the log with its
# explanation, shown in full on failure; only errors and warnings fail.
lintian --info --display-info --pedantic --tag-display-limit 0 \
        --fail-on error,warning "$deb" >"$workdir/lintian.log" 2>&1 \
    || { cat "$workdir/lintian.log" >&2; fail "lintian reports errors or warnings"; }
grep -v '^N:' "$workdir/lintian.log" || true
if grep -Eq '^[EW]: ' "$workdir/lintian.log"; then
    fail "lintian reports errors or warnings"
fi

dpkg-deb -x "$deb" "$workdir/root"
doc=$workdir/root/usr/share/doc/welmora
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[[ $changelog_version == "$version" ]] \
    || fail "the changelog's newest entry is $changelog_version, the package is $version"

# The licence paragraphs of the copyright file against the texts in LICENSES/.
named=$(sed -n 's/^License: *\([^ ]*\) *$/\1/p' "$doc/copyright" | sort -u)
shipped=$(cd "$source_dir/LICENSES" && ls -- *.txt | sed 's/\.txt$//' | sort -u)
[[ $named == "$shipped" ]] \
    || fail "the copyright file names the licences [$(echo $named)], LICENSES/ holds [$(echo $shipped)]"
for licence in $shipped; do
    # Besides the Files paragraphs, a stand-alone one that gives the text.
    awk -v l="License: $licence" '$0 == l { getline; if ($0 ~ /^ /) found = 1 } END { exit !found }' \
        "$doc/copyright" || fail "the copyright file has no text for $licence"
done

for page in usr/share/man/man6/welmora.6.gz usr/share/man/en/man6/welmora.6.gz \
            usr/share/man/uk/man6/welmora.6.gz; do
    [[ -f $workdir/root/$page ]] || fail "the package does not install /$page"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$workdir/root/$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "/$page renders with warnings: $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$workdir/root/$page" 2>/dev/null | grep -q '^WELMORA(6)' \
        || fail "/$page does not render as WELMORA(6)"
done
echo "PASS [lintian]: $(basename "$deb") has no lintian error or warning; changelog, copyright and manual pages agree"
