#!/bin/sh
# Builds the Debian package with Debian's own build flags (hardening
# included) and checks it with check-deb.sh.
#
#   packaging/build-deb.sh [BUILD_DIR]        (default: build-package)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
out=${1:-$root/build-package}

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The package preset leaves tests and benchmarks out: it also shows that an
# install from source needs no test libraries.
cmake --preset package -B "$out" \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
# Only what the package ships; the tests run in the other build folders.
cmake --build "$out" -j "$(nproc)" --target mirzel vestrel lunar_package_documents
rm -f "$out"/vestrel_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
set -- "$out"/vestrel_*.deb
[ -f "$1" ] || { echo "no package was built" >&2; exit 1; }
"$root/packaging/check-deb.sh" "$1"
