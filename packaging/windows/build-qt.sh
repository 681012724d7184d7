#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the static Qt that the Windows build links, once, into PREFIX.
#
#   build-qt.sh VERSION PREFIX WORKDIR
#
# The source is Debian's own qt6-base source package, of the same version as
# the host's Qt (whose moc, rcc and uic the cross build runs), which must be
# VERSION. It is fetched
# with apt's source verbs through a private source list that names the same
# archive and suites as the machine's own: the machine's apt configuration is
# not changed, and nothing is downloaded from anywhere else. PREFIX counts as
# built only once PREFIX/.complete exists; a build cut short starts again.
set -euo pipefail

wanted=$1
prefix=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)

if [ -f "$prefix/.complete" ]; then
    echo "Qt for Windows is in $prefix"
    exit 0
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

tarball=$(ls "$work"/qt6-base_"$upstream"*.orig.tar.* | head -n 1)
src=$work/src
rm -rf "$src"
mkdir -p "$src"
tar -xf "$tarball" -C "$src" --strip-components=1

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
# Only what the program and its tests use. Bundled third-party libraries:
# the target has none of its own. DirectWrite 3 needs Direct2D, which is off;
# the Windows platform plug-in of Qt 6.4.2 leaves dynamic OpenGL on without
# OpenGL and then fails to compile; the source package has no wintab for
# tablet events.
cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF \
    -DFEATURE_directwrite3=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"
cmake --install "$build"

# Qt's own Polish texts, which the program embeds.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$prefix/translations/"

touch "$prefix/.complete"
# The sources and objects are not needed again.
rm -rf "$src" "$build"
echo "Qt for Windows is in $prefix"
