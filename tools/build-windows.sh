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
# Qt 6 for Windows is built from Debian's own qt6-base source, of the version
# installed for Linux, into WINDOWS_BUILD/qt (kept: a second run skips it).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh windows

build=$(mkdir -p "${WINDOWS_BUILD:-build-windows}" && cd "${WINDOWS_BUILD:-build-windows}" && pwd)
jobs=${WINDOWS_JOBS:-$(nproc)}
qt_jobs=$jobs
[ "$qt_jobs" -gt 8 ] && qt_jobs=8
toolchain=$root/cmake/mingw-w64-x86_64.cmake
qt=$build/qt
gtest=$build/googletest
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"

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
    status=0
    (cd "$src" && apt-get source -q "qt6-base=$version" >/dev/null) || status=$?
    if [ -n "$added" ]; then
        $SUDO rm -f "$added"
        $SUDO apt-get update -q >/dev/null
    fi
    [ "$status" -eq 0 ] || { echo "apt-get source qt6-base=$version failed" >&2; exit "$status"; }
    touch "$src/.unpacked-$version"
}

# --- Qt Core, Gui, Widgets, PrintSupport and Test for Windows, with Qt's bundled libraries ---
build_qt() {
    # The last module installed: its presence means the whole set is there.
    [ -f "$qt/lib/cmake/Qt6PrintSupport/Qt6PrintSupportConfig.cmake" ] && return 0
    fetch_qt_source
    source_dir=$(find "$build/qt-source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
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
        -DFEATURE_androiddeployqt=OFF -DFEATURE_printsupport=ON >"$build/qt-configure.log" 2>&1 \
        || { tail -n 40 "$build/qt-configure.log" >&2; exit 1; }
    cmake --build "$build/qt-build" -j "$qt_jobs" >"$build/qt-build.log" 2>&1 \
        || { grep -m 20 -B 2 -A 10 'error' "$build/qt-build.log" >&2; exit 1; }
    cmake --install "$build/qt-build" >/dev/null
    # Qt's own Russian texts: the .qm files are the same on every system.
    mkdir -p "$qt/translations"
    cp /usr/share/qt6/translations/qtbase_ru.qm "$qt/translations/"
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

build_qt
build_gtest

# --- the project, with its tests under Wine ---
project=$build/project
export WINEPREFIX=$project/wine-prefix
cmake --preset windows -B "$project" \
    -DLUNAR_WINDOWS_PREFIXES="$qt;$gtest" -DCMAKE_PREFIX_PATH="$qt;$gtest" >/dev/null
cmake --build "$project" -j "$jobs"

if [ "${WINDOWS_TESTS:-1}" != 0 ]; then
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
    ctest --test-dir "$project" --output-on-failure -j 1
fi

# --- the installer and the portable zip ---
(cd "$project" && cpack -G NSIS >/dev/null && cpack -G ZIP >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$project/CMakeCache.txt")
cp "$project/vestrel-$version-setup.exe" "$project/vestrel-$version-windows-x64.zip" "$build/"
if [ "${WINDOWS_INSTALLER_CHECK:-${WINDOWS_TESTS:-1}}" != 0 ]; then
    # Installed, used and uninstalled in a Wine prefix of its own; the zip too.
    ./tools/check-windows-installer.sh "$build/vestrel-$version-setup.exe" \
        "$build/vestrel-$version-windows-x64.zip"
fi
echo "$build/vestrel-$version-setup.exe"
echo "$build/vestrel-$version-windows-x64.zip"
