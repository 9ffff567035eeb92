#!/bin/sh
# Builds and runs every test: the normal build, then the whole suite again
# with AddressSanitizer and UndefinedBehaviorSanitizer. Does all set-up itself.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh

jobs=$(nproc)

# Both with warnings as errors (CMakePresets.json).
for preset in dev sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    status=0
    ctest --preset "$preset" -j "$jobs" || status=$?
    # What was skipped and why (CTest shows only "(Skipped)").
    if [ "$preset" = dev ]; then dir=build; else dir=build-$preset; fi
    ./tools/ctest-skips.sh "$dir"
    [ "$status" -eq 0 ] || exit "$status"
done

# Every fuzz target for a bounded time under clang's libFuzzer and sanitizers.
./tools/fuzz.sh 15

# The Debian package, built with Debian's flags, inspected and run through lintian.
./packaging/build-deb.sh build-package
