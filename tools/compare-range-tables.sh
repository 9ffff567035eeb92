#!/bin/sh
# The whole-range runs of two builds of the calculator, compared byte for
# byte: result files, console output and exit status of every run.
#
#   compare-range-tables.sh OUT_DIR LINUX_TEST -- WINDOWS_TEST_COMMAND...
#
# LINUX_TEST is whole_range_test of a Linux build; the Windows command is
# the emulator and whole_range_test.exe. Each keeps its runs in OUT_DIR
# (LUNAR_RANGE_TABLES); the first difference fails with its file names.
set -eu
out=$1 linux=$2
shift 2
[ "$1" = "--" ] && shift
[ -x "$linux" ] || { echo "no Linux whole_range_test at $linux" >&2; exit 1; }
rm -rf "$out" && mkdir -p "$out/linux" "$out/windows"
filter=${LUNAR_RANGE_FILTER:-*}
LUNAR_RANGE_TABLES=$out/linux "$linux" --gtest_filter="$filter" >"$out/linux.log" 2>&1 \
    || { tail -n 20 "$out/linux.log"; exit 1; }
LUNAR_RANGE_TABLES="Z:$out/windows" "$@" --gtest_filter="$filter" >"$out/windows.log" 2>&1 \
    || { tail -n 20 "$out/windows.log"; exit 1; }
runs=$(find "$out/linux" -name '*.out' | wc -l)
[ "$runs" -gt 0 ] || { echo "the Linux test kept no runs" >&2; exit 1; }
diff -r -q "$out/linux" "$out/windows" || { echo "Windows tables differ from Linux ones" >&2; exit 1; }
echo "$runs whole-range runs: identical result files, console bytes and statuses"
