#!/bin/sh
# Installs the build into a scratch root, checks the installed layout, makes
# the installed program folder read-only and computes a table with the
# installed calculator through the front end's machinery, then starts the
# installed vestrel offscreen.
#
#   install-test.sh CMAKE BUILD_DIR INSTALL_CHECK
#
# Run as root, every folder is writable; the run then drops to the user
# "nobody" so that the read-only check is the real one.
set -eu
cmake=$1 build=$2 check=$3

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
root=$scratch/root
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/vestrel bin/mirzel \
         share/applications/vestrel.desktop share/mime/packages/vestrel.xml \
         share/metainfo/org.example.vestrel.metainfo.xml \
         share/icons/hicolor/scalable/apps/vestrel.svg \
         share/man/man1/vestrel.1.gz share/man/man1/mirzel.1.gz \
         share/doc/vestrel/copyright share/doc/vestrel/changelog.gz; do
    [ -f "$root/usr/$f" ] || fail "not installed: /usr/$f"
done
[ -x "$root/usr/bin/vestrel" ] && [ -x "$root/usr/bin/mirzel" ] || fail "programs not executable"
pngs=$(find "$root/usr/share/icons/hicolor" -path '*/[0-9]*x[0-9]*/apps/vestrel.png' | wc -l)
[ "$pngs" -ge 1 ] || fail "no PNG icon sizes installed"

desktop=$root/usr/share/applications/vestrel.desktop
grep -qx 'Exec=vestrel %f' "$desktop" || fail "desktop entry: Exec"
grep -qx 'MimeType=application/x-vestrel-project;' "$desktop" || fail "desktop entry: MimeType"
if command -v desktop-file-validate >/dev/null 2>&1; then
    # Its hints too (two main categories show the program twice in menus).
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop entry does not validate: $said"
    [ -z "$said" ] || fail "desktop entry: $said"
fi
# The MIME database built from the installed type must map *.lun to it.
if command -v update-mime-database >/dev/null 2>&1; then
    mkdir -p "$scratch/mime/packages"
    cp "$root/usr/share/mime/packages/vestrel.xml" "$scratch/mime/packages/"
    update-mime-database "$scratch/mime" >/dev/null 2>&1 || fail "MIME type does not build"
    grep -q ':application/x-vestrel-project:\*\.lun' "$scratch/mime/globs2" || fail "*.lun not mapped"
fi

chmod -R a-w "$root"
mkdir -p "$scratch/home"
run_as=""
extra=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$scratch/home"
    if setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
        run_as="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    else
        echo "note: cannot drop root; the check is told the folder is read-only" >&2
        extra=--assume-read-only
    fi
fi
# shellcheck disable=SC2086
env HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" \
    XDG_RUNTIME_DIR="$scratch/home/runtime" \
    $run_as "$check" --bin="$root/usr/bin" $extra

# Smoke run of the installed front end, once bare and once with a project:
# it must still be running when it is stopped (timeout's status 124).
printf '[data]\r\nnick=Smoke\r\n' > "$scratch/home/smoke.lun"
for args in "" "$scratch/home/smoke.lun"; do
    status=0
    # shellcheck disable=SC2086
    (cd "$scratch/home" && env HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" \
        XDG_RUNTIME_DIR="$scratch/home/runtime" QT_QPA_PLATFORM=offscreen \
        $run_as timeout 3 "$root/usr/bin/vestrel" $args) || status=$?
    [ "$status" -eq 124 ] || fail "installed vestrel $args ended with status $status"
done
echo "installed layout, read-only run and start of vestrel: OK"
