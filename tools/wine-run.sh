#!/bin/sh
# Runs a Windows program of the cross-build under Wine: CTest's emulator
# (cmake/mingw-w64-x86_64.cmake) and tools/build-windows.sh use it.
#
#   tools/wine-run.sh PROGRAM.exe [ARG ...]
#
# WINEPREFIX defaults to the build's own prefix (made on first use);
# LUNAR_WINE_DLLS: Unix folders with the DLLs (Qt's bin, the mingw runtime),
# colon-separated. Wine hands only WINE-prefixed QT_ variables on to the
# program, so every QT_X here is passed as WINEQT_X.
# LUNAR_WINE_QTEST_LOG=1: the program is a Qt Test program (see below).
set -eu
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix folder}"
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

path=""
old_ifs=$IFS; IFS=:
for folder in ${LUNAR_WINE_DLLS:-}; do
    path="$path${path:+;}Z:$(printf '%s' "$folder" | tr / '\\')"
done
IFS=$old_ifs
export WINEPATH="$path"

for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# Qt Test under Wine logs to the debugger channel, not to standard output:
# with LUNAR_WINE_QTEST_LOG set, its log goes to a file that is printed.
if [ -n "${LUNAR_WINE_QTEST_LOG:-}" ]; then
    log=$(mktemp)
    status=0
    wine "$@" -o "Z:$(printf '%s' "$log" | tr / '\\'),txt" || status=$?
    cat "$log"
    rm -f "$log"
    exit "$status"
fi
exec wine "$@"
