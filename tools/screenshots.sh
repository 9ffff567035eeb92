#!/bin/sh
# Makes the README screenshots docs/main-window.png, docs/result-window.png
# and docs/month-view.png from the real windows, and docs/main-window-en.png
# of the English interface: builds mirzel and the small
# vestrel_screenshots program, which fills a sample project, grabs the main
# window, runs the calculation and grabs the result window and its month view. Runs headless (Qt's offscreen
# platform), so the pictures show the window contents without title bars,
# in Qt's Fusion style with the fonts installed by tools/install-deps.sh.
#
#   tools/screenshots.sh windows   docs/windows-*.png instead: the installed
#       Windows programs under Wine, taken by the installer check from the
#       setup.exe that tools/build-windows.sh made (WINDOWS_BUILD).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if [ "${1:-}" = windows ]; then
    setup=$(ls "${WINDOWS_BUILD:-build-windows}"/vestrel-*-setup.exe 2>/dev/null | head -n 1)
    [ -n "$setup" ] || { echo "no installer: run tools/build-windows.sh first" >&2; exit 1; }
    shots=$(mktemp -d)
    trap 'rm -rf "$shots"' EXIT
    CHECK_SHOTS=$shots tools/check-windows-installer.sh "$setup"
    mkdir -p docs
    cp "$shots/installed-main.png" docs/windows-main-window.png
    cp "$shots/installed-result.png" docs/windows-result-window.png
    cp "$shots/installed-about.png" docs/windows-about-box.png
    exit 0
fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja $launcher >/dev/null
cmake --build "$build" --target mirzel vestrel_screenshots

runtime=$(mktemp -d)
rmdir "$runtime"  # Qt creates it with the mode it wants
trap 'rm -rf "$runtime"' EXIT
mkdir -p docs
# The Russian windows whatever this system's language, then the main window
# once more under English: docs/main-window-en.png.
LANG=C.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    "$build/frontend/windows/vestrel_screenshots" docs "$build/calculator/mirzel"
english=$(mktemp -d)
trap 'rm -rf "$runtime" "$english"' EXIT
LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE= QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    "$build/frontend/windows/vestrel_screenshots" "$english" "$build/calculator/mirzel"
cp "$english/main-window.png" docs/main-window-en.png
