#!/bin/sh
# Cross-builds both programs for 64-bit Windows from Debian 12 packages alone,
# runs the test suite under Wine and makes the installer and the portable zip.
#
#   tools/build-windows.sh              everything
#   WINDOWS_BUILD=folder                build folder (default build-windows)
#   WINDOWS_JOBS=n                      parallel jobs (default: nproc, Qt at most 8)
#   WINDOWS_TESTS=0                     build and package without running the tests
#   WINDOWS_INSTALLER_CHECK=0|1         check the installer and the zip under Wine
#                                       (tools/check-windows-installer.sh; default:
#                                       as WINDOWS_TESTS)
#
#   LUNAR_QT_CACHE=folder               where built Qts are kept (default
#                                       ${XDG_CACHE_HOME:-~/.cache}/vestrel)
#
# Qt 6 for Windows is built from Debian's own qt6-base source, of the version
# installed for Linux, once per machine: it is kept outside the clone in
# LUNAR_QT_CACHE/qt-windows-KEY, KEY a hash of the Qt version, the mingw-w64
# compiler's version, the configure options and this script's Qt section, so
# that a fresh clone finds it. WINDOWS_BUILD/qt links to the one in use.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh windows

build=$(mkdir -p "${WINDOWS_BUILD:-build-windows}" && cd "${WINDOWS_BUILD:-build-windows}" && pwd)
jobs=${WINDOWS_JOBS:-$(nproc)}
qt_jobs=$jobs
[ "$qt_jobs" -gt 8 ] && qt_jobs=8
toolchain=$root/cmake/mingw-w64-x86_64.cmake
gtest=$build/googletest
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"

# "== step" as each step starts, and how long the one before took.
script_start=$(date +%s)
step_name=""
minutes() { echo "$(($1 / 60)) min $(($1 % 60)) s"; }
step() {
    now=$(date +%s)
    [ -z "$step_name" ] || echo "== $step_name: $(minutes $((now - step_start)))"
    step_name=$1
    step_start=$now
    [ -z "$1" ] || echo "== $1"
}

# --- Qt's source, through a deb-src entry for the mirror already in use ---
fetch_qt_source() {
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    src=$build/qt-source
    [ -f "$src/.unpacked-$version" ] && return 0
    rm -rf "$src" && mkdir -p "$src"
    added=""
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        # The same URIs, suites, components and key as the binary entry.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            added=/etc/apt/sources.list.d/lunar-qt-source.sources
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /deb\.debian\.org\/debian([^-]|$)/ || /URIs:.*\/debian$/ {
                     sub(/Types: deb/, "Types: deb-src"); print; exit }' \
                /etc/apt/sources.list.d/debian.sources | $SUDO tee "$added" >/dev/null
        else
            # One-line format: the first entry that is not the security archive.
            added=/etc/apt/sources.list.d/lunar-qt-source.list
            sed -n '/^deb [^#]*debian/{/security/d;s/^deb /deb-src /p;q}' /etc/apt/sources.list \
                | $SUDO tee "$added" >/dev/null
        fi
        [ -s "$added" ] || { echo "no Debian mirror entry to copy for deb-src" >&2; $SUDO rm -f "$added"; exit 1; }
        $SUDO apt-get update -q >/dev/null
    fi
    echo "fetching the qt6-base $version source..."
    status=0
    (cd "$src" && apt-get source -q "qt6-base=$version" >"$build/qt-source.log" 2>&1) || status=$?
    if [ -n "$added" ]; then
        $SUDO rm -f "$added"
        $SUDO apt-get update -q >/dev/null
    fi
    [ "$status" -eq 0 ] || {
        tail -n 20 "$build/qt-source.log" >&2
        echo "apt-get source qt6-base=$version failed: $build/qt-source.log" >&2
        exit "$status"
    }
    touch "$src/.unpacked-$version"
}

# --- the Qt for Windows kept outside the clone ---
# What the built Qt depends on, written into its stamp; its hash names the
# folder. The recipe section below is part of it: a change there builds anew.
qt_key_text() {
    echo "qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)"
    echo "g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
    echo "mingw-w64-x86-64-dev $(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev)"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
    sed -n '/^# --- Qt Core/,/^# --- GoogleTest/p' "$root/tools/build-windows.sh"
}

# Files a usable Qt has; PrintSupport's config is the last module installed.
qt_files="lib/cmake/Qt6PrintSupport/Qt6PrintSupportConfig.cmake lib/cmake/Qt6Test/Qt6TestConfig.cmake
    bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll bin/Qt6Test.dll
    plugins/platforms/qwindows.dll plugins/styles/qwindowsvistastyle.dll translations/qtbase_ru.qm"

# A kept Qt is used only when its stamp (written last) matches and its files are there.
qt_usable() {
    [ -f "$1/.lunar-qt-stamp" ] && [ "$(cat "$1/.lunar-qt-stamp")" = "$key_text" ] || return 1
    for f in $qt_files; do
        [ -s "$1/$f" ] || return 1
    done
}

# with_progress LABEL LOG COMMAND...: COMMAND's output into LOG, and once a
# minute a line with the time so far and the last "[n/m]" of the log.
with_progress() {
    label=$1 log=$2
    shift 2
    (
        started=$(date +%s)
        while sleep 60 >/dev/null 2>&1 && kill -0 $$ 2>/dev/null; do
            last=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" 2>/dev/null | tail -n 1)
            echo "  $label: $(minutes $(($(date +%s) - started)))${last:+, $last}"
        done
    ) &
    progress=$!
    status=0
    "$@" >"$log" 2>&1 || status=$?
    kill "$progress" 2>/dev/null || true
    wait "$progress" 2>/dev/null || true
    return "$status"
}

# Sets qt to the kept Qt for this key, building it first when there is none.
use_or_build_qt() {
    key_text=$(qt_key_text)
    cache=${LUNAR_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vestrel}
    qt=$cache/qt-windows-$(printf '%s\n' "$key_text" | sha256sum | cut -c 1-16)
    if qt_usable "$qt"; then
        echo "Qt for Windows: kept in $qt, its build skipped"
        return 0
    fi
    rm -rf "$qt" # a leftover under that name: built again
    mkdir -p "$cache"
    fetch_qt_source
    echo "Qt for Windows: building into $qt, $qt_jobs jobs (log: $build/qt-build.log)"
    # Configured for its final folder, installed beside it and renamed into
    # place whole, so that a stopped build never leaves a usable-looking Qt.
    staging=$cache/.staging-$$
    rm -rf "$staging"
    build_qt "$staging"
    for f in $qt_files; do
        [ -s "$staging$qt/$f" ] || { echo "the Qt build lacks $f" >&2; rm -rf "$staging"; exit 1; }
    done
    printf '%s\n' "$key_text" >"$staging$qt/.lunar-qt-stamp"
    # A run beside this one may have put the same Qt in place first.
    mv -T "$staging$qt" "$qt" 2>/dev/null || qt_usable "$qt" \
        || { echo "cannot put the built Qt into $qt" >&2; rm -rf "$staging"; exit 1; }
    rm -rf "$staging"
    echo "Qt for Windows: built and kept in $qt"
}

# --- Qt Core, Gui, Widgets, PrintSupport and Test for Windows, with Qt's bundled libraries ---
# build_qt DESTDIR: configured for $qt, installed under DESTDIR.
build_qt() {
    source_dir=$(find "$build/qt-source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    # shellcheck disable=SC2086
    with_progress "Qt configure" "$build/qt-configure.log" \
        cmake -S "$source_dir" -B "$build/qt-build" -G Ninja $launcher \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt" -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_textmarkdownreader=OFF \
        -DFEATURE_tabletevent=OFF \
        -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
        -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
        -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF \
        -DFEATURE_androiddeployqt=OFF -DFEATURE_printsupport=ON \
        || { tail -n 40 "$build/qt-configure.log" >&2; exit 1; }
    with_progress "Qt build" "$build/qt-build.log" cmake --build "$build/qt-build" -j "$qt_jobs" \
        || {
            grep -m 20 -B 2 -A 10 'error' "$build/qt-build.log" >&2
            echo "Qt build failed: $build/qt-build.log" >&2
            exit 1
        }
    DESTDIR=$1 cmake --install "$build/qt-build" >"$build/qt-install.log" 2>&1 \
        || { tail -n 40 "$build/qt-install.log" >&2; exit 1; }
    # Qt's own Russian texts: the .qm files are the same on every system.
    mkdir -p "$1$qt/translations"
    cp /usr/share/qt6/translations/qtbase_ru.qm "$1$qt/translations/"
}

# --- GoogleTest from Debian's source package ---
build_gtest() {
    [ -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
    cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja $launcher \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=ON >/dev/null
    cmake --build "$build/googletest-build" -j "$jobs" >/dev/null
    cmake --install "$build/googletest-build" >/dev/null
}

step "Qt for Windows"
use_or_build_qt
# The windows preset and earlier runs look for it here.
[ -L "$build/qt" ] || rm -rf "$build/qt"
ln -sfn "$qt" "$build/qt"
step "GoogleTest for Windows"
build_gtest

# --- the project, with its tests under Wine ---
project=$build/project
export WINEPREFIX=$project/wine-prefix
step "the project for Windows"
cmake --preset windows -B "$project" \
    -DLUNAR_WINDOWS_PREFIXES="$qt;$gtest" -DCMAKE_PREFIX_PATH="$qt;$gtest" >/dev/null
cmake --build "$project" -j "$jobs"

if [ "${WINDOWS_TESTS:-1}" != 0 ]; then
    step "the test suite under Wine"
    # The Linux calculator and its whole-range test, which the Windows
    # tables are compared with (WholeRangeTablesEqualLinux).
    cmake --preset dev >/dev/null
    cmake --build --preset dev -j "$jobs" --target mirzel whole_range_test
    # One Wine server for the whole run, its system processes started here:
    # started inside a test they would hold CTest's output pipes open.
    mkdir -p "$WINEPREFIX"
    [ -f "$WINEPREFIX/system.reg" ] || WINEDEBUG=-all wineboot -i >/dev/null 2>&1
    wineserver -p
    trap 'wineserver -k 2>/dev/null || true' EXIT
    WINEDEBUG=-all wine cmd /c exit </dev/null >/dev/null 2>&1
    # One at a time: parallel runs under Wine now and then leave a process behind.
    status=0
    ctest --test-dir "$project" --output-on-failure -j 1 || status=$?
    ./tools/ctest-skips.sh "$project"
    [ "$status" -eq 0 ] || exit "$status"
fi

# --- the installer and the portable zip ---
step "the installer and the zip"
(cd "$project" && cpack -G NSIS >/dev/null && cpack -G ZIP >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$project/CMakeCache.txt")
cp "$project/vestrel-$version-setup.exe" "$project/vestrel-$version-windows-x64.zip" "$build/"
if [ "${WINDOWS_INSTALLER_CHECK:-${WINDOWS_TESTS:-1}}" != 0 ]; then
    step "the installer check under Wine"
    # Installed, used and uninstalled in a Wine prefix of its own; the zip too.
    ./tools/check-windows-installer.sh "$build/vestrel-$version-setup.exe" \
        "$build/vestrel-$version-windows-x64.zip"
fi
step ""
echo "== tools/build-windows.sh: $(minutes $(($(date +%s) - script_start)))"
echo "$build/vestrel-$version-setup.exe"
echo "$build/vestrel-$version-windows-x64.zip"
