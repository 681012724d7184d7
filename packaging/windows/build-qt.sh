#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the static Qt that the Windows build links, once, into PREFIX.
#
#   build-qt.sh [--background] VERSION PREFIX WORKDIR
#
# The source is Debian's own qt6-base source package, of the same version as
# the host's Qt (whose moc, rcc and uic the cross build runs), which must be
# VERSION. It is fetched
# with apt's source verbs through a private source list that names the same
# archive and suites as the machine's own: the machine's apt configuration is
# not changed, and nothing is downloaded from anywhere else. PREFIX counts as
# built only once PREFIX/.complete holds the fingerprint of this script and
# the toolchain file: a build cut short, or made with other switches, starts
# again.
#
# With --background the build goes on behind the caller at idle priority
# (SCHED_IDLE: it gets only the processor time that nothing else wants),
# its output in WORKDIR.log. Only one build runs at a time: the lock
# WORKDIR.lock is held for the whole build, and a build asked for meanwhile
# waits for it, then finds PREFIX complete (or, if that one failed, builds
# in the foreground, its errors in sight).
set -euo pipefail

background=
if [ "${1:-}" = --background ]; then
    background=1
    shift
fi
wanted=$1
prefix=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)

fingerprint=$(cat "$here/build-qt.sh" "$here/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-16)
complete() {
    [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$fingerprint" ]
}
if complete; then
    echo "Qt for Windows is in $prefix"
    exit 0
fi

mkdir -p "$(dirname "$work")"
lock_held=
if [ -n "${WELMORA_QT_LOCK_HELD:-}" ]; then
    # Started by --background, with the lock on descriptor 9.
    unset WELMORA_QT_LOCK_HELD
    lock_held=1
else
    exec 9>"$work.lock"
fi
if [ -n "$background" ]; then
    if ! flock -n 9; then
        echo "Qt for Windows is being built already (log: $work.log)"
        exit 0
    fi
    # The lock goes with the open file to the build behind us.
    echo "Building Qt for Windows in the background at idle priority (log: $work.log)"
    WELMORA_QT_LOCK_HELD=1 chrt --idle 0 bash "$here/build-qt.sh" "$wanted" "$prefix" "$work" \
        </dev/null >"$work.log" 2>&1 &
    exit 0
fi
if [ -z "${lock_held:-}" ] && ! flock -n 9; then
    echo "Waiting for the build of Qt for Windows in the background (log: $work.log)"
    waited=$SECONDS
    flock 9
    echo "Waited $(( (SECONDS - waited) / 60 )) min $(( (SECONDS - waited) % 60 )) s for it"
    if complete; then
        echo "Qt for Windows is in $prefix"
        exit 0
    fi
    echo "The build in the background did not complete; its log ends:"
    tail -n 20 "$work.log" || true
fi

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
if [ "$upstream" != "$wanted" ]; then
    echo "build-qt.sh: the host's Qt is $upstream, the Windows build wants $wanted" >&2
    exit 1
fi
echo "Building Qt $upstream for Windows (static, mingw-w64) into $prefix."
echo "This happens once and takes about half an hour; the result is kept."

mkdir -p "$work"
work=$(cd "$work" && pwd)
apt_dir=$work/apt
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# deb-src entries for the Debian archive entries the machine has.
sources=$apt_dir/sources.list.d/welmora-qt-source.sources
: >"$sources"
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian\.org/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
        "$file" >>"$sources"
done
list=$apt_dir/sources.list.d/welmora-qt-source.list
: >"$list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]\(.*debian\.org.*\)$/deb-src \1/p' /etc/apt/sources.list >>"$list"
fi
if [ ! -s "$sources" ] && [ ! -s "$list" ]; then
    echo "build-qt.sh: no Debian archive in the machine's apt sources" >&2
    exit 1
fi

apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o "APT::Sandbox::User=$(id -un)")
apt-get -q "${apt_options[@]}" update
(cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$version")
# Debian's Qt source leaves out the SQLite that Qt bundles (Debian links its
# own); the Windows build has none, so SQLite comes from Debian's sqlite3
# source package too, with Debian's patches, made into the single file that
# Qt's SQLite driver compiles in.
sqlite_version=$(apt-cache -q "${apt_options[@]}" showsrc sqlite3 | sed -n 's/^Version: //p' | sort -V | tail -n 1)
(cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "sqlite3=$sqlite_version")

tarball=$(ls "$work"/qt6-base_"$upstream"*.orig.tar.* | head -n 1)
src=$work/src
rm -rf "$src"
mkdir -p "$src"
tar -xf "$tarball" -C "$src" --strip-components=1

sqlite_src=$work/sqlite-src
sqlite_build=$work/sqlite-build
rm -rf "$sqlite_src" "$sqlite_build"
dpkg-source -x "$(ls "$work"/sqlite3_*.dsc | head -n 1)" "$sqlite_src"
mkdir -p "$sqlite_build"
(cd "$sqlite_build" && "$sqlite_src/configure" --disable-tcl >/dev/null && make sqlite3.c)
mkdir -p "$src/src/3rdparty/sqlite"
cp "$sqlite_build/sqlite3.c" "$sqlite_build/sqlite3.h" "$src/src/3rdparty/sqlite/"
rm -rf "$sqlite_src" "$sqlite_build"

# The host Qt's CMake packages, in Debian's multiarch directory.
host_info=$(dpkg -L qt6-base-dev | grep '/Qt6HostInfo/Qt6HostInfoConfig.cmake$' | head -n 1)
host_cmake=$(dirname "$(dirname "$host_info")")

build=$work/build
rm -rf "$build"
# A build cut short leaves its mark; anything else in PREFIX is not ours.
if [ -e "$prefix" ] && [ -n "$(ls -A "$prefix")" ] && [ ! -f "$prefix/.welmora-qt" ]; then
    echo "build-qt.sh: $prefix holds something else; give an empty or new folder" >&2
    exit 1
fi
rm -rf "$prefix"
mkdir -p "$prefix"
touch "$prefix/.welmora-qt"
# Only what the program and its tests use: Core, Gui, Widgets, Test and SQL
# with the SQLite driver alone, the Windows platform plug-in and no other but
# the minimal one. Left out: network, D-Bus, printing,
# OpenGL, Vulkan, XML, Concurrent; image formats but PNG; FreeType (Windows
# draws its own fonts), the PDF writer, Markdown and style sheets; the
# Direct2D platform plug-in (a second build of the Windows one). Bundled
# third-party libraries: the target has none of its own. DirectWrite 3 needs
# Direct2D; the Windows platform plug-in of Qt 6.4.2 leaves dynamic OpenGL on
# without OpenGL and then fails to compile; the source package has no wintab
# for tablet events.
cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF \
    -DFEATURE_sql_db2=OFF -DFEATURE_sql_oci=OFF \
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_pdf=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
    -DFEATURE_style_stylesheet=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_directwrite3=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$build"

# Qt's own Polish texts, which the program embeds.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$prefix/translations/"

echo "$fingerprint" >"$prefix/.complete"
# The sources and objects are not needed again.
rm -rf "$src" "$build"
echo "Qt for Windows is in $prefix"
