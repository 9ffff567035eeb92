#!/bin/sh
# Prints the main window as a screen reader finds it (roles, names,
# descriptions) through the AT-SPI tree: vestrel under Xvfb with a session
# bus of its own. The language follows LANG, as for the program itself:
#
#   tools/accessibility-tree.sh                      Russian
#   LANG=en_US.UTF-8 tools/accessibility-tree.sh     English
#
# Needs tools/install-deps.sh accessibility and a built build/calculator/vestrel.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
program=${VESTREL:-$root/build/calculator/vestrel}
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 1; }

if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' dbus-run-session -- "$0" --inside 2>/dev/null
fi
settings=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$settings"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME=$settings "$program" &
pid=$!
sleep 3
/usr/bin/python3 "$root/tools/accessibility-tree.py"
