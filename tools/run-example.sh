#!/bin/sh
# Builds mirzel and computes the sample under examples/, printing the table.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh

cmake --preset dev >/dev/null
cmake --build --preset dev --target mirzel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/sample.in "$work/"
(cd "$work" && "$root/build/calculator/mirzel" sample.in)
echo
if [ -f "$work/sample.out" ]; then
    # The result file's degree sign is byte 248 (code page 866); show it as UTF-8.
    sed "s/$(printf '\370')/°/g" "$work/sample.out"
fi
