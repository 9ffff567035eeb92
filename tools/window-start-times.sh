#!/bin/sh
# Milliseconds from launch to the main window's first paint, against a bare
# Qt Widgets window on the same X server (Xvfb), runs interleaved so that a
# shared machine's load falls on both alike; prints each program's minimum
# and median and the ratio of the minima to the bare window's.
#
#   tools/window-start-times.sh [ROUNDS] [BENCHMARK...]
# BENCHMARK: window_start_benchmark programs (default: the dev build's);
# give an older build's copy beside it to compare.
set -eu
rounds=${1:-20}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- "$(dirname "$0")/../build/frontend/windows/window_start_benchmark"
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (xvfb)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/rounds.sh" <<'INNER'
#!/bin/sh
set -eu
rounds=$1; work=$2; shift 2
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LANG=C.UTF-8
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
time_one() {  # out-file program argument
    VESTREL_LAUNCH_NS=$(date +%s%N) "$2" "$3" >>"$1" 2>/dev/null
}
"$1" bare >/dev/null 2>&1 || true  # warms the file cache
i=0
while [ "$i" -lt "$rounds" ]; do
    time_one "$work/bare" "$1" bare
    n=0
    for program in "$@"; do
        n=$((n + 1))
        time_one "$work/program$n" "$program" vestrel
    done
    i=$((i + 1))
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" sh "$work/rounds.sh" "$rounds" "$work" "$@"
stats() {  # file -> "min median"
    sort -n "$1" | awk '{v[NR]=$1} END {printf "%.1f %.1f", v[1], v[int((NR+1)/2)]}'
}
set -- "$@"
bare=$(stats "$work/bare")
echo "bare Qt window: min ${bare% *} ms, median ${bare#* } ms"
n=0
for program in "$@"; do
    n=$((n + 1))
    s=$(stats "$work/program$n")
    echo "$program: min ${s% *} ms, median ${s#* } ms, min/bare min $(echo "${s% *} ${bare% *}" | awk '{printf "%.2f", $1/$2}')"
done
