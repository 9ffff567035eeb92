#!/bin/sh
# Builds and runs every test: the normal build, then the whole suite again
# with AddressSanitizer and UndefinedBehaviorSanitizer. Does all set-up itself.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
jobs=$(nproc)

cmake -S . -B build -G Ninja $launcher
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja $launcher -DLUNAR_SANITIZE=ON -DLUNAR_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Every fuzz target for a bounded time under clang's libFuzzer and sanitizers.
./tools/fuzz.sh 15

# The Debian package, built with Debian's flags, inspected and run through lintian.
./packaging/build-deb.sh build-package
