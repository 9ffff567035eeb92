#!/bin/sh
# Builds mirzel and computes the sample under examples/, printing the table.
# The set-up and the build stay quiet unless they fail.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
./tools/install-deps.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "building mirzel..."
if ! { cmake --preset dev && cmake --build --preset dev --target mirzel; } >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    exit 1
fi

cp examples/sample.in "$work/"
(cd "$work" && "$root/build/calculator/mirzel" sample.in)
echo
if [ -f "$work/sample.out" ]; then
    # The result file's degree sign is byte 248 (code page 866); show it as UTF-8.
    sed "s/$(printf '\370')/°/g" "$work/sample.out"
fi
