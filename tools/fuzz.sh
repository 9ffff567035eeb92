#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each target for a bounded time from
# the seed corpus in fuzz/corpus. Fails on the first finding; the input that
# broke a property or crashed lands in the build folder's findings/ folder.
#
#   tools/fuzz.sh [seconds per target] [target ...]
#   FUZZ_BUILD=folder  build folder (default build-fuzz)
#   FUZZ_JOBS=n        parallel fuzzing processes per target (default 1)
#
# New inputs that widen coverage are kept in FUZZ_BUILD/corpus/<target>,
# so that a later run goes on from there; the committed seeds are only read.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-15}
[ $# -gt 0 ] && shift
targets=${*:-parameter_file project_file result_file run_exchange result_table tz_file events_file}
build=$(mkdir -p "${FUZZ_BUILD:-build-fuzz}" && cd "${FUZZ_BUILD:-build-fuzz}" && pwd)
jobs=${FUZZ_JOBS:-1}

# Coverage instrumentation on everything the targets link; libFuzzer's own
# main only on the fuzz programs (the fuzz preset, fuzz/CMakeLists.txt).
cmake --preset fuzz -B "$build" >/dev/null
for target in $targets; do
    cmake --build "$build" --target "${target}_fuzzer"
done

# Parallel jobs write their logs (fuzz-N.log) into the current directory.
parallel=""
[ "$jobs" -gt 1 ] && parallel="-jobs=$jobs -workers=$jobs"
mkdir -p "$build/findings" "$build/logs"
cd "$build/logs"
for target in $targets; do
    mkdir -p "$build/corpus/$target"
    echo "fuzzing $target for $seconds s"
    # shellcheck disable=SC2086
    "$build/fuzz/${target}_fuzzer" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -print_final_stats=1 $parallel \
        -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target"
done
