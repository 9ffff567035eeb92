#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need.
# Safe to run again: apt-get skips what is already there.
#
#   tools/install-deps.sh           the Linux build, its tests and package
#   tools/install-deps.sh windows   also the Windows cross-build: mingw-w64,
#                                   Wine, NSIS (tools/build-windows.sh), and
#                                   what runs its installer under Wine
#   tools/install-deps.sh accessibility  also what tools/accessibility-tree.sh
#                                   reads the AT-SPI tree with
set -eu

PACKAGES="
g++ clang libclang-rt-14-dev make cmake ninja-build ccache
libgtest-dev libgmock-dev libbenchmark-dev
qt6-base-dev libxkbcommon-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools
libtimezonemap-data iso-codes unicode-cldr-core tzdata libgweather-4-common
pkgconf libical-dev poppler-utils
fonts-dejavu-core fonts-liberation2
dpkg-dev lintian file desktop-file-utils shared-mime-info appstream
python3-mpmath python3-ephem
"
if [ "${1:-}" = windows ]; then
    PACKAGES="$PACKAGES
g++-mingw-w64-x86-64-posix wine wine64 fonts-wine qt6-base-dev-tools googletest
nsis zip unzip xvfb x11-apps imagemagick xdotool wine32:i386
"
fi
if [ "${1:-}" = accessibility ]; then
    PACKAGES="$PACKAGES
xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
# apt's output (thousands of lines on a fresh machine) goes to a log that is
# shown only when something fails.
log_dir=${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/vestrel
mkdir -p "$log_dir" 2>/dev/null && [ -w "$log_dir" ] || log_dir=${TMPDIR:-/tmp}
log=$log_dir/install-deps.log
# shellcheck disable=SC2086
set -- $missing
echo "Installing $*" >"$log"
echo "installing $# Debian packages... (log: $log)"
fail() {
    echo "tools/install-deps.sh: $1 failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    echo "tools/install-deps.sh: whole log: $log" >&2
    exit 1
}
# NSIS makes 32-bit installers, and wine64 alone cannot start them: wine32
# comes from the i386 architecture (about 730 MB more, 50 s on this mirror).
case "$missing" in
*:i386*)
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $SUDO dpkg --add-architecture i386 >>"$log" 2>&1 || fail "dpkg --add-architecture i386"
    fi
    ;;
esac
$SUDO apt-get update -q >>"$log" 2>&1 || fail "apt-get update"
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing >>"$log" 2>&1 \
    || fail "apt-get install"
