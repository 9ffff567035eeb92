#!/bin/sh
# Checks a built vestrel package: its control fields and dependencies, the
# files it ships, its AppStream metainfo, and lintian (errors fail, other tags are listed).
#
#   packaging/check-deb.sh PACKAGE.deb
set -eu
deb=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vestrel ] || fail "package name"
depends=$(field Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 libc6 \
           fonts-liberation2 fonts-dejavu-core qt6-translations-l10n tzdata; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$dep\( \|$\)" || fail "Depends lacks $dep: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/vestrel ./usr/bin/mirzel \
         ./usr/share/applications/vestrel.desktop ./usr/share/mime/packages/vestrel.xml \
         ./usr/share/metainfo/org.example.vestrel.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/vestrel.svg \
         ./usr/share/man/man1/vestrel.1.gz ./usr/share/man/man1/mirzel.1.gz \
         ./usr/share/doc/vestrel/copyright ./usr/share/doc/vestrel/changelog.gz; do
    echo "$contents" | grep -qx "$f" || fail "package lacks $f"
done
echo "$contents" | grep -q '^\./usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/vestrel\.png$' \
    || fail "package lacks the PNG icons"
echo "$info" | sed -n '/^ Package:/,$p'

# The software centres' view of the package: the metainfo, its desktop
# entry and icon, validated offline; any warning fails.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
appstreamcli validate --no-net --strict --pedantic \
    "$tree/usr/share/metainfo/org.example.vestrel.metainfo.xml" || fail "metainfo does not validate"
appstreamcli validate-tree --no-net --strict "$tree" || fail "installed tree does not validate"

# Lintian refuses nothing as root but says so; its tags are the report.
status=0
lintian --fail-on error --display-info "$deb" || status=$?
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "package $deb: OK"
