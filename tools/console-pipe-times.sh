#!/bin/sh
# A 120-month table's wall time with the console to /dev/null and through a
# pipe (as the front end reads it), runs interleaved so that a shared
# machine's load falls on both alike; prints each calculator's minima and
# medians, the pipe's ratio to /dev/null, and its write() calls to the
# console (where strace is installed).
#
#   tools/console-pipe-times.sh [ROUNDS] [MIRZEL...]
# MIRZEL: calculators to time (default: the dev build's); give an older
# build's copy beside it to compare.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-30}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$here/build/calculator/mirzel"
programs=""
for mirzel in "$@"; do
    programs="$programs $(cd "$(dirname "$mirzel")" && pwd)/$(basename "$mirzel")"
done
# shellcheck disable=SC2086
set -- $programs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sample with 120 months (line 8), its CR LF kept.
awk 'NR == 8 { printf "120\r\n"; next } { print }' "$here/examples/sample.in" >"$work/p.in"
cd "$work"
now() { date +%s%N; }
i=0
while [ "$i" -lt "$rounds" ]; do
    n=0
    for mirzel in "$@"; do
        n=$((n + 1))
        t0=$(now); "$mirzel" p.in >/dev/null; t1=$(now)
        "$mirzel" p.in | cat >/dev/null; t2=$(now)
        echo $(((t1 - t0) / 1000)) >>"null$n"
        echo $(((t2 - t1) / 1000)) >>"pipe$n"
    done
    i=$((i + 1))
done
stats() {  # file -> "min median" in ms
    sort -n "$1" | awk '{v[NR]=$1} END {printf "%.1f %.1f", v[1]/1000, v[int((NR+1)/2)]/1000}'
}
n=0
for mirzel in "$@"; do
    n=$((n + 1))
    null=$(stats "null$n"); pipe=$(stats "pipe$n")
    writes=""
    if command -v strace >/dev/null; then
        writes=$(strace -f -e trace=write -o trace "$mirzel" p.in | cat >/dev/null
                 grep -c 'write(1,' trace)
        writes=", $writes writes to the console"
    fi
    echo "$mirzel: /dev/null min ${null% *} ms median ${null#* } ms; pipe min ${pipe% *} ms median ${pipe#* } ms; pipe/null min $(echo "${pipe% *} ${null% *}" | awk '{printf "%.2f", $1/$2}')$writes"
done
